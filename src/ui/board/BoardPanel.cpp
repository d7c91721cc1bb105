#include "ui/board/BoardPanel.h"

#include <QCheckBox>
#include <QComboBox>

#include "controls/cmpPropertyListBox.h"
#include "ui/board/PanelHost.h"
#include "ui/board/PartCommands.h"
#include "ui/board/PartProperties.h"
#include "ui/board/ShowPlatine.h"
#include "ui/common/Application.h"
#include "ui/common/DialogService.h"
#include "ui/common/LayoutText.h"
#include "ui/document/LayoutDocument.h"
#include "ui/widgets/TListBox.h"
#include "ui/widgets/TPaintBox.h"

namespace ui {

namespace {

// The history names a grid change after its row: "PositionX ändern".
QString PropertyStepText(const controls::TPropertyListBox& grid) {
    const int row = grid.ItemIndex();
    if (row < 0 || row >= grid.Properties().Count()) {
        return BoardPanel::tr("Eigenschaft ändern");
    }
    return BoardPanel::tr("%1 ändern").arg(grid.Properties().Items(row).PropertyName());
}

}  // namespace

BoardPanel::BoardPanel(int index, model::TPlatine& pieces, const BoardControls& controls,
                       BoardPanelHost host)
    : index_(index), pieces_(pieces), controls_(controls), host_(std::move(host)) {
    for (QComboBox* box : {controls_.Process, controls_.Side}) {
        QObject::connect(box, &QComboBox::activated, controls_.Options,
                         [this] { Guarded([this] { UseChosen(); }); });
    }
}

void BoardPanel::AddClick() {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [this] {
        const std::size_t before = pieces_.size();
        host_.Parts.AddPart(pieces_, *controls_.List, *controls_.Img);
        GivePresetFlags(before);
    });
}

void BoardPanel::GivePresetFlags(std::size_t first) {
    const BoardUse use = host_.Document.Use(index_);
    if (first >= pieces_.size() || !model::PresetFor(use.Process, use.Side)) {
        return;
    }
    for (std::size_t i = first; i < pieces_.size(); ++i) {
        host_.Document.GivePresetFlags(index_, pieces_[i]);
    }
    ListClick();
    Paint();
}

void BoardPanel::UseChosen() {
    const BoardUse use{static_cast<model::Process>(controls_.Process->currentData().toInt()),
                       static_cast<model::Side>(controls_.Side->currentData().toInt())};
    host_.Document.SetUse(index_, use);
}

void BoardPanel::ShowUse() {
    const BoardUse use = host_.Document.Use(index_);
    controls_.Process->setCurrentIndex(controls_.Process->findData(static_cast<int>(use.Process)));
    controls_.Side->setCurrentIndex(controls_.Side->findData(static_cast<int>(use.Side)));
}

void BoardPanel::DelClick() {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück entfernen"), [this] {
        host_.Parts.DeletePart(pieces_, *controls_.List, *controls_.Img);
    });
}

void BoardPanel::AddDroppedPicture(const QString& path) {
    Guarded([&] {
        host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [&] {
            const std::size_t before = pieces_.size();
            host_.Parts.AddPictureFile(pieces_, *controls_.List, *controls_.Img, path);
            GivePresetFlags(before);
        });
    });
}

void BoardPanel::ListClick() {
    ShowPartProperties(pieces_, *controls_.List, *controls_.Properties);
}

void BoardPanel::PropertyChanged() {
    host_.Document.RecordBoardChange(index_, PropertyStepText(*controls_.Properties), [this] {
        ApplyPropertyChange(pieces_, *controls_.List, *controls_.Properties, *controls_.Img,
                            PropertyHost());
    });
}

void BoardPanel::Paint() {
    ShowPlatine(*controls_.Img, pieces_, host_.Fast(), host_.Progress());
}

void BoardPanel::SchwarzClick() {
    host_.Document.SetBlack(index_, controls_.Schwarz->isChecked());
}

void BoardPanel::FillList() {
    controls_.List->clear();
    for (const model::TPart& part : pieces_) {
        controls_.List->addItem(FromLayoutText(part.Name));
    }
}

void BoardPanel::Repeat() {
    const int line = SelectedLine(*controls_.List);
    if (line < 0 || line >= static_cast<int>(pieces_.size())) {
        return;
    }
    model::RepeatGrid grid = lastGrid_;
    if (!host_.Dialogs.AskRepeat(&host_.Window, grid)) {
        return;
    }
    lastGrid_ = grid;
    const model::TPart piece = pieces_[static_cast<std::size_t>(line)];
    const model::RepeatGrid fits = model::FittingGrid(piece, grid);
    if (!AcceptFittingGrid(grid, fits)) {
        return;
    }
    const std::vector<model::TPart> copies = model::RepeatCopies(piece, fits);
    host_.Document.RecordBoardChange(index_, tr("Vervielfältigen"), [&] {
        pieces_.insert(pieces_.end(), copies.begin(), copies.end());
        FillList();
        controls_.List->setCurrentRow(line);
        ListClick();
        Paint();
    });
}

bool BoardPanel::AcceptFittingGrid(const model::RepeatGrid& asked, const model::RepeatGrid& fits) {
    if (fits == asked) {
        return fits.Columns * fits.Rows > 1;
    }
    if (fits.Columns * fits.Rows <= 1) {
        host_.Dialogs.Warning(&host_.Window, tr("Vervielfältigen"),
                              tr("Neben dem Platinenstück passt keine Kopie auf die Platine."));
        return false;
    }
    return host_.Dialogs.Question(
        &host_.Window, tr("Vervielfältigen"),
        tr("%1 × %2 Stück passen nicht auf die Platine, %3 × %4 Stück passen. So viele setzen?")
            .arg(asked.Columns)
            .arg(asked.Rows)
            .arg(fits.Columns)
            .arg(fits.Rows));
}

PanelHost BoardPanel::PropertyHost() {
    return PanelHost{&host_.Window, host_.Dialogs, host_.Fast(), [this] { ListClick(); },
                     [this](TPaintBox& box, const model::TPlatine& board, bool fast) {
                         ShowPlatine(box, board, fast, host_.Progress());
                     }};
}

}  // namespace ui
