/*
 * Takes a board set from a chosen path to finished pieces on the boards. ImportSet settles the
 * path, keeps the fabrication files, offers a default choice for the user to edit, draws the
 * pieces and passes each one to add_. The list is filtered once before anything is indexed; from
 * then on files and choice.Files run in parallel, which MakeSetPieces depends on. An empty set or
 * a declined choice ends the import before a board is touched.
 */
#include "ui/gerber/GerberSetImport.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>
#include <string_view>

#include "gerber/FileSyntax.h"
#include "gerber/LayerIdentity.h"
#include "gerber/SetFiles.h"
#include "ui/common/Application.h"
#include "ui/common/CoreTexts.h"
#include "ui/gerber/GerberSetChoice.h"
#include "ui/gerber/GerberSetPieces.h"

namespace ui {

namespace {

// Detection and identification see at most this many bytes from the start of a file; substr
// returns a shorter file whole.
constexpr std::size_t kHeadBytes = 4096;

// A zip by its first bytes; any other file stands for the folder it lies in.
QString SetPath(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return path;
    }
    QFile file(path);
    // A file shorter than four bytes yields fewer and does not match; one that cannot be opened is
    // likewise taken for its folder.
    if (file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4)) {
        return path;
    }
    return info.absolutePath();
}

// The files of the set that are Gerber or Excellon by their content; anything else a folder or
// zip holds (a read-me, a picture) is no part of the set.
std::vector<gerber::SetFile> FabricationFiles(std::vector<gerber::SetFile> files) {
    std::erase_if(files, [](const gerber::SetFile& file) {
        return gerber::DetectSyntax(std::string_view(file.Bytes).substr(0, kHeadBytes)) ==
               gerber::FileSyntax::Unknown;
    });
    return files;
}

// The side a board takes from the copper it gets; none for inner layers and drill maps.
std::optional<model::Side> SideOf(SetRole role) {
    switch (role) {
        case SetRole::TopCopper:
            return model::Side::Oben;
        case SetRole::BottomCopper:
            return model::Side::Unten;
        default:
            return std::nullopt;
    }
}

std::vector<GerberSetFile> Identified(const std::vector<gerber::SetFile>& files) {
    std::vector<GerberSetFile> identified;
    for (const gerber::SetFile& file : files) {
        // Role and Merge stay at their defaults here; DefaultChoice derives the roles. One entry
        // is added per file in order, which keeps the indexes equal.
        identified.push_back(
            {QString::fromStdString(file.Name),
             gerber::IdentifyLayer(file.Name, std::string_view(file.Bytes).substr(0, kHeadBytes))});
    }
    return identified;
}

}  // namespace

void GerberSetImport::WarnAbout(const std::array<std::optional<SetPiece>, 2>& pieces) {
    QStringList warnings;
    for (const auto& piece : pieces) {
        if (piece && piece->Warning) {
            warnings << TranslateCoreText(piece->Name + QStringLiteral(": ") +
                                          QString::fromStdString(*piece->Warning));
        }
    }
    if (!warnings.isEmpty()) {
        dialogs_.Warning(&owner_, tr("Hinweis"), warnings.join(QLatin1Char('\n')));
    }
}

GerberSetImport::GerberSetImport(QWidget& owner, DialogService& dialogs, const QString& folderKey,
                                 AddPiece add)
    : owner_(owner), dialogs_(dialogs), add_(std::move(add)) {
    dialog_.Title = tr("Gerber-Satz importieren: ZIP-Datei oder eine Datei des Ordners");
    dialog_.Filter = SetFilter();
    dialog_.FolderKey = folderKey;
}

QString GerberSetImport::SetFilter() {
    return tr(
        "Gerber-Sätze (*.zip *.gbr *.ger *.gtl *.gbl *.gko *.gm1 *.cmp *.sol *.drl *.xln "
        "*.drd *.exc);;Alle Dateien (*)");
}

QAction* GerberSetImport::AddMenuItem(QMenu& menu) {
    QAction* item = menu.addAction(tr("&Gerber-Satz importieren…"));
    item->setObjectName(QStringLiteral("GerberSatz1"));
    // The lambda holds this, while the connection ends with the action or owner_, so the import
    // object must stay alive for as long as the action can be triggered.
    QObject::connect(item, &QAction::triggered, &owner_, [this] { Guarded([this] { Run(); }); });
    return item;
}

void GerberSetImport::Run() {
    if (dialogs_.ExecuteOpen(&owner_, dialog_)) {
        ImportSet(dialog_.FileName);
    }
}

void GerberSetImport::ImportSet(const QString& path) {
    const QString setPath = SetPath(path);
    const std::vector<gerber::SetFile> files =
        FabricationFiles(gerber::ReadSetFiles(QFile::encodeName(setPath).toStdString()));
    if (files.empty()) {
        dialogs_.Error(&owner_, tr("Gerber-Satz importieren"),
                       tr("%1 enthält keine Gerber- oder Bohrdateien.").arg(setPath));
        return;
    }
    GerberSetChoice choice = DefaultChoice(Identified(files));
    if (!dialogs_.ChooseGerberSet(&owner_, choice)) {
        return;
    }
    // For a single file picked from a folder the set name is the folder's, since setPath already
    // points there.
    auto pieces = MakeSetPieces(files, choice, QFileInfo(setPath).fileName().toStdString());
    WarnAbout(pieces);
    for (int board = 0; board < 2; ++board) {
        if (auto& piece = pieces[static_cast<std::size_t>(board)]) {
            // Only Bitmap is moved out, so Name and Role can still be read in this call whatever
            // order its arguments are evaluated in.
            add_(board,
                 picture::Picture{std::move(piece->Bitmap),
                                  picture::PictureResolution::Rendered(choice.Dpi)},
                 piece->Name, SideOf(piece->Role));
            piece.reset();
        }
    }
}

}  // namespace ui
