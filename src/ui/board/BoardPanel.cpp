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

BoardPanel::BoardPanel(int index, model::TPlatine& pieces, const BoardControls& controls,
                       BoardPanelHost host)
    : index_(index), pieces_(pieces), controls_(controls), host_(std::move(host)) {}

void BoardPanel::AddClick() {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [this] {
        host_.Parts.AddPart(pieces_, *controls_.List, *controls_.Img);
    });
}

void BoardPanel::DelClick() {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück entfernen"), [this] {
        host_.Parts.DeletePart(pieces_, *controls_.List, *controls_.Img);
    });
}

void BoardPanel::AddDroppedPicture(const QString& path) {
    Guarded([&] {
        host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [&] {
            host_.Parts.AddPictureFile(pieces_, *controls_.List, *controls_.Img, path);
        });
    });
}

void BoardPanel::AddPicture(picture::Picture&& picture, const QString& name) {
    host_.Document.RecordBoardChange(index_, tr("Platinenstück hinzufügen"), [&] {
        host_.Parts.AddPicture(pieces_, *controls_.List, *controls_.Img, std::move(picture),
                               picture::PictureKind::Gerber, name);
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

PanelHost BoardPanel::PropertyHost() {
    return PanelHost{&host_.Window, host_.Dialogs, host_.Fast(), [this] { ListClick(); },
                     [this](TPaintBox& box, const model::TPlatine& board, bool fast) {
                         ShowPlatine(box, board, fast, host_.Progress());
                     }};
}

}  // namespace ui
