#include "ui/board/PartCommands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>

#include "model/ImportedPart.h"
#include "picture/ImportChild.h"
#include "raster/LineWidth.h"
#include "ui/common/CoreTexts.h"
#include "ui/common/DialogService.h"
#include "ui/common/LayoutText.h"
#include "ui/crop/CropToMono.h"
#include "ui/crop/Cutting.h"
#include "ui/crop/ImportProgress.h"
#include "ui/crop/RememberedCrop.h"
#include "ui/crop/RememberedThreshold.h"
#include "ui/widgets/TListBox.h"

namespace ui {

namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("ui::PartCommands", text);
}

}  // namespace

PartCommands::PartCommands(QWidget& owner, DialogService& dialogs,
                           FileDialogSettings& pictureDialog)
    : ImportProgram(picture::ImportChild::FindProgram()),
      owner_(owner),
      dialogs_(dialogs),
      pictureDialog_(pictureDialog) {}

PartCommands::~PartCommands() = default;

// Fabrication files are read by their content, whatever their ending; the last filter lets any
// name through.
QString PartCommands::PictureFilter() {
    return QCoreApplication::translate(
        "ui::PartCommands",
        "Alle Vorlagen (*.bmp *.png *.tif *.tiff *.jpg *.jpeg *.pdf *.svg *.svgz *.gbr *.ger *.gtl "
        "*.gbl *.gko *.gm1 *.cmp *.sol *.top *.bot *.drl *.xln *.drd *.exc *.txt);;"
        "PNG-Bilder (*.png);;TIFF-Bilder (*.tif *.tiff);;JPEG-Bilder (*.jpg *.jpeg);;"
        "PDF-Dokumente (*.pdf);;SVG-Grafiken (*.svg *.svgz);;"
        "Gerber- und Bohrdateien (*.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.top *.bot "
        "*.drl *.xln *.drd *.exc *.txt);;Bitmaps (*.bmp);;Alle Dateien (*)");
}

void PartCommands::AddPart(model::TPlatine& board, QListWidget& list, TPaintBox& box) {
    if (!dialogs_.ExecuteOpen(&owner_, pictureDialog_)) {
        return;
    }
    AddPictureFile(board, list, box, pictureDialog_.FileName);
}

void PartCommands::AddPictureFile(model::TPlatine& board, QListWidget& list, TPaintBox& box,
                                  const QString& path) {
    const picture::PictureKind kind =
        picture::ImportChild::KindOf(QFile::encodeName(path).toStdString());
    const bool document = picture::IsDocument(kind);
    const RememberedCrop memory(path);
    const std::optional<CropMemory> last = memory.Recall();
    picture::RenderChoice choice = last ? last->Rendering : picture::RenderChoice{};
    if (document && !AskRendering(path, choice)) {
        return;
    }
    // A fresh dialog per picture; the old one and its picture go first, so two large pictures
    // are never held at once.
    form3_.reset();
    std::optional<picture::Picture> picture = ReadPicture(path, choice);
    if (!picture) {
        return;
    }
    AddPicture(board, list, box, std::move(*picture),
               {kind, QFileInfo(path).fileName(), &memory, last ? &*last : nullptr,
                document ? choice : picture::RenderChoice{}});
}

void PartCommands::AddPicture(model::TPlatine& board, QListWidget& list, TPaintBox& box,
                              picture::Picture&& picture, const PictureOrigin& origin) {
    form3_.reset();
    const picture::PictureResolution resolution = picture.Resolution;
    if (!RunCropDialog(std::move(picture), origin)) {
        return;
    }
    std::optional<raster::Bitmap> art = CroppedArt(resolution);
    if (!art) {
        return;
    }
    board.push_back(PartFromArt(std::move(*art), resolution, origin.Name));
    list.addItem(FromLayoutText(board.back().Name));
    list.setCurrentRow(list.count() - 1);
    if (ListClick) {
        ListClick(list);
    }
    if (Redraw) {
        Redraw(box, board);
    }
}

// Shows the crop dialog for the picture, starting from the file's last crop, or else from the
// last threshold of its kind; true when the user accepted a crop that is not crossed, which is
// then remembered for the file.
bool PartCommands::RunCropDialog(picture::Picture picture, const PictureOrigin& origin) {
    form3_ = std::make_unique<TForm3>(&owner_);
    form3_->ResolutionX = static_cast<float>(picture.Resolution.X);
    form3_->ResolutionY = static_cast<float>(picture.Resolution.Y);
    form3_->SourceBitmap = std::make_unique<raster::Bitmap>(std::move(picture.Bitmap));
    // The kind's last threshold, unless this very file comes with its own.
    form3_->Threshold->setValue(RememberedThreshold(origin.Kind));
    if (origin.Last && origin.Memory) {
        OfferCrop(*origin.Last, origin.Rendering, *origin.Memory);
    }
    if (form3_->exec() != QDialog::Accepted) {
        return false;
    }
    RememberThreshold(origin.Kind, form3_->Threshold->value());
    const TForm3& crop = *form3_;
    // Crossed edges leave nothing to cut; the user is not told.
    if (crop.CropR->value() < crop.CropL->value() || crop.CropB->value() < crop.CropT->value()) {
        return false;
    }
    if (origin.Memory) {
        origin.Memory->Remember(
            {{crop.CropL->value(), crop.CropT->value(), crop.CropR->value(), crop.CropB->value()},
             crop.Threshold->value(),
             origin.Rendering});
    }
    return true;
}

// The last crop of the file comes back with its threshold, when the picture is rendered as it
// was then. A crop that no longer fits the picture is forgotten.
void PartCommands::OfferCrop(const CropMemory& last, const picture::RenderChoice& rendering,
                             const RememberedCrop& memory) {
    if (rendering.Page != last.Rendering.Page || rendering.Dpi != last.Rendering.Dpi) {
        return;
    }
    const PixelBox& box = last.Box;
    const raster::Bitmap& picture = *form3_->SourceBitmap;
    if (box.Left < 0 || box.Top < 0 || box.Left > box.Right || box.Top > box.Bottom ||
        box.Right >= picture.Width() || box.Bottom >= picture.Height() || last.Threshold < 0 ||
        last.Threshold > 100) {
        memory.Forget();
        return;
    }
    form3_->OfferedCrop = box;
    form3_->Threshold->setValue(last.Threshold);
}

// A document is opened in the import child first, which finds its pages (and any damage), and
// the user chooses page and resolution. False when cancelled.
bool PartCommands::AskRendering(const QString& path, picture::RenderChoice& choice) {
    const std::string file = QFile::encodeName(path).toStdString();
    std::optional<picture::ImportChild::Examined> examined;
    {
        ImportProgress progress(QFileInfo(path).fileName(), &owner_);
        examined = picture::ImportChild(ImportProgram).Examine(file, [&progress](int d, int t) {
            return progress.Poll(d, t);
        });
    }
    return examined && dialogs_.ChooseRendering(&owner_, examined->Pages, choice);
}

// The picture as the import child reads it, under its limits, while the progress window lets
// the user end it; none when the user did. A limit hit or a damaged file ends in an error; what
// the user should know about the picture is said once it is read.
std::optional<picture::Picture> PartCommands::ReadPicture(const QString& path,
                                                          const picture::RenderChoice& choice) {
    ImportProgress progress(QFileInfo(path).fileName(), &owner_);
    std::string notice;
    std::optional<picture::Picture> picture =
        picture::ImportChild(ImportProgram)
            .Read(
                QFile::encodeName(path).toStdString(), choice,
                [&progress](int done, int total) { return progress.Poll(done, total); },
                [this](const picture::PictureResolution& r) { WarnAbout(r); },
                [&notice](const std::string& text) { notice = text; });
    if (!notice.empty()) {
        dialogs_.Warning(&owner_, Translate(QT_TRANSLATE_NOOP("ui::PartCommands", "Hinweis")),
                         TranslateCoreText(QString::fromStdString(notice)));
    }
    return picture;
}

void PartCommands::WarnAbout(const picture::PictureResolution& resolution) {
    using WarningKind = picture::PictureResolution::WarningKind;
    const char* text = nullptr;
    switch (resolution.Warning) {
        case WarningKind::None:
            return;
        case WarningKind::NoInfoHeader:
            text =
                QT_TRANSLATE_NOOP("ui::PartCommands",
                                  "Kein gültiges Windows-Bitmap. Nehme 254 dpi als Auflösung an.");
            break;
        case WarningKind::ZeroResolution:
            text =
                QT_TRANSLATE_NOOP("ui::PartCommands",
                                  "Bitmapinformationen ungültig. Nehme 254 dpi als Auflösung an.");
            break;
        case WarningKind::NotStated:
            text = QT_TRANSLATE_NOOP(
                "ui::PartCommands",
                "Keine Auflösung im Bild gespeichert. Nehme 254 dpi als Auflösung an.");
            break;
    }
    dialogs_.Warning(&owner_,
                     Translate(QT_TRANSLATE_NOOP("ui::PartCommands", "Fehlende Informationen")),
                     Translate(text));
}

std::optional<raster::Bitmap> PartCommands::CroppedArt(
    const picture::PictureResolution& resolution) {
    const TForm3& crop = *form3_;
    raster::Bitmap cut =
        CropToMono(*crop.SourceBitmap, crop.CropL->value(), crop.CropT->value(),
                   crop.CropR->value(), crop.CropB->value(), crop.Threshold->value());
    const int micrometres = crop.LineWidth->value();
    raster::Bitmap art = raster::CompensateLineWidth(cut, micrometres, resolution.X, resolution.Y);
    if (micrometres < 0 && raster::AnyBlack(cut) && !raster::AnyBlack(art) &&
        !dialogs_.Question(
            &owner_, Translate(QT_TRANSLATE_NOOP("ui::PartCommands", "Linienbreite")),
            Translate(QT_TRANSLATE_NOOP("ui::PartCommands",
                                        "Bei dieser Linienbreite bleibt vom Platinenstück "
                                        "nichts Schwarzes übrig. Trotzdem übernehmen?")))) {
        return std::nullopt;
    }
    return art;
}

model::TPart PartCommands::PartFromArt(raster::Bitmap art,
                                       const picture::PictureResolution& resolution,
                                       const QString& name) {
    return model::ImportedPart(std::move(art), resolution.X, resolution.Y, ToLayoutText(name));
}

void PartCommands::DeletePart(model::TPlatine& board, QListWidget& list, TPaintBox& box) {
    const int index = SelectedLine(list);
    if (index < 0 || index >= static_cast<int>(board.size())) {
        return;
    }
    if (!dialogs_.Question(
            &owner_, Translate(QT_TRANSLATE_NOOP("ui::PartCommands", "Platinenstück entfernen")),
            Translate(QT_TRANSLATE_NOOP("ui::PartCommands",
                                        "Wollen Sie das Platinenstück wirklich entfernen ?")))) {
        return;
    }
    // The last piece moves into the freed slot, head, artwork and name together.
    const auto last = board.size() - 1;
    if (static_cast<std::size_t>(index) != last) {
        board[static_cast<std::size_t>(index)] = std::move(board[last]);
    }
    board.pop_back();

    // Qt moves the selection off a removed line by itself; the list must not announce that,
    // or the grid would show another piece, which a removal does not do.
    const QSignalBlocker quiet(list);
    const int lastLine = list.count() - 1;
    list.item(index)->setText(list.item(lastLine)->text());
    std::unique_ptr<QListWidgetItem>(list.takeItem(lastLine));
    // The selection stays on the line, which now shows the moved piece; when that line went,
    // nothing is selected.
    if (index < list.count()) {
        list.setCurrentRow(index);
    } else {
        list.setCurrentRow(-1);
        list.clearSelection();
    }
    if (Redraw) {
        Redraw(box, board);
    }
}

}  // namespace ui
