/*
 * Builds the widgets of one board's panel and hands them back as a struct of plain pointers. The
 * frame is made first, then filled: view, bevel and side panel share a horizontal layout, while
 * the controls inside the side panel are placed by fixed pixel coordinates. Qt parents own every
 * widget, so the struct only refers to them. The suffix ends the object names and also decides
 * what differs for the lower board, "U": its starting side and its grid captions.
 */
#include "ui/board/BoardControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include "controls/cmpPropertyListBox.h"
#include "model/BoardProcess.h"
#include "ui/board/PartProperties.h"
#include "ui/board/PropertyRows.h"
#include "ui/widgets/TBevel.h"
#include "ui/widgets/TListBox.h"
#include "ui/widgets/TPaintBox.h"

namespace ui {

namespace {

// The side panel holds its controls at fixed places: the grid ends at 161 + 212, plus the
// border of 4 pixels.
constexpr int kOptionsWidth = 161 + 212 + 4;
// The grids' designed line step: their twelve rows fill the 204 pixels inside the border.
constexpr int kGridRowHeight = 17;
// The process and side drop-downs sit above the grid, which starts below them.
constexpr int kUseRowHeight = 22;
// 4 + 22 + 2 = 28: the top margin, the row of drop-downs and a gap of two pixels.
constexpr int kGridTop = 4 + kUseRowHeight + 2;

// Looks the text up in the translation context "ui::BoardControls". The literals passed in are
// wrapped in QT_TRANSLATE_NOOP with the same context, because the extraction tool cannot see texts
// through this helper.
QString Tr(const char* text) {
    return QCoreApplication::translate("ui::BoardControls", text);
}

// Each item carries its enum value as data, and BoardPanel reads and selects by that data. The
// order of the items can therefore change without changing what a choice means.
QComboBox* CreateProcessBox(const QString& suffix, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("Verfahren") + suffix);
    box->setToolTip(Tr(QT_TRANSLATE_NOOP("ui::BoardControls", "Verfahren")));
    const std::pair<const char*, model::Process> items[] = {
        {QT_TRANSLATE_NOOP("ui::BoardControls", "Frei"), model::Process::Frei},
        {QT_TRANSLATE_NOOP("ui::BoardControls", "Toner-Transfer"), model::Process::TonerTransfer},
        {QT_TRANSLATE_NOOP("ui::BoardControls", "Positiv-Fotolack"),
         model::Process::PositivFotolack},
        {QT_TRANSLATE_NOOP("ui::BoardControls", "Negativ-Film"), model::Process::NegativFilm},
    };
    for (const auto& [text, process] : items) {
        box->addItem(Tr(text), static_cast<int>(process));
    }
    box->setGeometry(161, 4, 128, kUseRowHeight);
    return box;
}

// Here the order of the items matters: CreateBoardControls picks "Unten" by its index 1. The box
// starts 4 pixels right of the process box, at 293, and is 80 wide, so it ends at 373, flush with
// the grid's right edge (161 + 212).
QComboBox* CreateSideBox(const QString& suffix, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("Seite") + suffix);
    box->setToolTip(Tr(QT_TRANSLATE_NOOP("ui::BoardControls", "Seite")));
    box->addItem(Tr(QT_TRANSLATE_NOOP("ui::BoardControls", "Oben")),
                 static_cast<int>(model::Side::Oben));
    box->addItem(Tr(QT_TRANSLATE_NOOP("ui::BoardControls", "Unten")),
                 static_cast<int>(model::Side::Unten));
    box->setGeometry(161 + 128 + 4, 4, 212 - 128 - 4, kUseRowHeight);
    return box;
}

// Only x differs between the buttons; the row at 188 lies just below the list, which ends at 4 +
// 181 = 185.
QPushButton* CreateButton(const QString& text, const QString& name, int x, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(x, 188, 41, 21);
    return button;
}

// Needs Img, Bevel and Options to be set already. The view alone has a stretch factor, so it takes
// all width gained or lost on resizing, while the bevel and the side panel keep their fixed
// widths.
void LayOut(QFrame& panel, const BoardControls& board) {
    auto* row = new QHBoxLayout(&panel);
    // Two pixels of frame and two of border width around the contents.
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    row->addWidget(board.Img, 1);
    row->addWidget(board.Bevel);
    row->addWidget(board.Options);
}

}  // namespace

// The name is read as Latin-1 and becomes the object name. The frame is still empty;
// CreateBoardControls gives it its layout, which a widget can have only once.
QFrame* CreateBoardFrame(const char* name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setLineWidth(2);
    return panel;
}

BoardControls CreateBoardControls(QFrame& panel, const QString& suffix, const QString& optionsName,
                                  int schwarzX) {
    // Value initialisation sets every pointer to null until its control is made below.
    BoardControls board{};
    board.Img = new TPaintBox(&panel);
    board.Img->setObjectName(QStringLiteral("Img") + suffix);
    board.Bevel = new TBevel(TBevel::Shape::RightLine, &panel);
    board.Bevel->setFixedWidth(7);
    board.Options = new QWidget(&panel);
    board.Options->setObjectName(optionsName);
    board.Options->setFixedWidth(kOptionsWidth);
    LayOut(panel, board);

    board.List = new TListBox(board.Options);
    board.List->setObjectName(QStringLiteral("List") + suffix);
    board.List->setGeometry(4, 4, 153, 181);
    board.Add = CreateButton(QStringLiteral("+"), QStringLiteral("Add") + suffix, 8, board.Options);
    board.Add->setToolTip(QCoreApplication::translate("ui::BoardControls", "Vorlage hinzufügen"));
    board.Del =
        CreateButton(QStringLiteral("-"), QStringLiteral("Del") + suffix, 48, board.Options);
    board.Del->setToolTip(QCoreApplication::translate("ui::BoardControls", "Teil entfernen"));
    board.Schwarz =
        new QCheckBox(QCoreApplication::translate("ui::BoardControls", "Schwarz"), board.Options);
    board.Process = CreateProcessBox(suffix, board.Options);
    board.Side = CreateSideBox(suffix, board.Options);
    // The lower board starts on "Unten", the second item; the upper one keeps the first, "Oben".
    if (suffix == QStringLiteral("U")) {
        board.Side->setCurrentIndex(1);
    }
    board.Schwarz->setObjectName(QStringLiteral("Schwarz") + suffix);
    board.Schwarz->setGeometry(schwarzX, 192, 65, 17);
    board.Properties = new controls::TPropertyListBox(board.Options);
    board.Properties->setObjectName(QStringLiteral("Properties") + suffix);
    // The height is twelve rows of 17 pixels, 204, plus a border of one pixel above and below.
    board.Properties->setGeometry(161, kGridTop, 212, 206);
    board.Properties->SetRowHeight(kGridRowHeight);
    AddPropertyRows(*board.Properties, suffix == QStringLiteral("U"));
    // Comes last because it needs both the list and the grid.
    LockGridWhileNoLineSelected(*board.List, *board.Properties);
    return board;
}

}  // namespace ui
