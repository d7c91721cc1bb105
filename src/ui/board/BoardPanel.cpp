#include "ui/board/BoardPanel.h"

#include <QCheckBox>

#include "controls/cmpPropertyListBox.h"
#include "ui/board/PanelHost.h"
#include "ui/board/PartCommands.h"
#include "ui/board/PartProperties.h"
#include "ui/board/ShowPlatine.h"
#include "ui/common/Application.h"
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

BoardPanel::BoardPanel(int index, model::TPlatine& pieces, const BoardWidgets& widgets,
                       BoardPanelHost host)
    : index_(index), pieces_(pieces), widgets_(widgets), host_(std::move(host)) {}

void BoardPanel::AddClick() {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [this] {
        host_.Parts.AddPart(pieces_, widgets_.List, widgets_.Img);
    });
}

void BoardPanel::DelClick() {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück entfernen"), [this] {
        host_.Parts.DeletePart(pieces_, widgets_.List, widgets_.Img);
    });
}

void BoardPanel::AddDroppedPicture(const QString& path) {
    Guarded([&] {
        host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [&] {
            host_.Parts.AddPictureFile(pieces_, widgets_.List, widgets_.Img, path);
        });
    });
}

void BoardPanel::ListClick() {
    ShowPartProperties(pieces_, widgets_.List, widgets_.Properties);
}

void BoardPanel::PropertyChanged() {
    host_.Document.RecordBoardChange(index_, PropertyStepText(widgets_.Properties), [this] {
        ApplyPropertyChange(pieces_, widgets_.List, widgets_.Properties, widgets_.Img,
                            PropertyHost());
    });
}

void BoardPanel::Paint() {
    ShowPlatine(widgets_.Img, pieces_, host_.Fast(), host_.Progress());
}

void BoardPanel::SchwarzClick() {
    host_.Document.SetBlack(index_, widgets_.Schwarz.isChecked());
}

void BoardPanel::FillList() {
    widgets_.List.clear();
    for (const model::TPart& part : pieces_) {
        widgets_.List.addItem(FromLayoutText(part.Name));
    }
}

PanelHost BoardPanel::PropertyHost() {
    return PanelHost{&host_.Window, host_.Dialogs, host_.Fast(), [this] { ListClick(); },
                     [this](TPaintBox& box, const model::TPlatine& board, bool fast) {
                         ShowPlatine(box, board, fast, host_.Progress());
                     }};
}

}  // namespace ui
