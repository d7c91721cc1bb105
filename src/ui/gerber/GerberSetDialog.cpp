/*
 * Shows a board-set selection for editing and hands back an edited copy. The constructor builds
 * the table, the board boxes and the hole options, then sets the values from the start choice. A
 * changed role box runs ShowMerge for its row and then FillBoards, so the merge box and both board
 * lists follow the roles at once. Rows are not sorted here: the row number, the index into files_
 * and the data stored in the board boxes are the same number. Choice reads the widgets back
 * without changing the dialog.
 */
#include "ui/gerber/GerberSetDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "ui/widgets/DialogButtons.h"
#include "ui/widgets/UiFont.h"

namespace ui {

namespace {

// Holds every SetRole value, so the lookup that presets a row's box finds its role. A role left
// out here would leave that box without a selection, and RoleAt would read the missing data as 0,
// which is Unused.
constexpr SetRole kRoles[] = {SetRole::TopCopper, SetRole::BottomCopper, SetRole::InnerCopper,
                              SetRole::Drill,     SetRole::Outline,      SetRole::Unused};
enum Column { kName, kIdentity, kRole, kMerge, kColumns };

QTableWidgetItem* ReadOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

GerberSetDialog::GerberSetDialog(const GerberSetChoice& start, QWidget* parent)
    : QDialog(parent), files_(start.Files), board_{start.Board[0], start.Board[1]} {
    setObjectName("GerberSetDialog");
    setWindowTitle(tr("Gerber-Satz importieren"));
    setFont(UiFont());
    auto* layout = new QVBoxLayout(this);
    // The table has to come first: CreateBoards ends in FillBoards, which asks RoleAt for the
    // roles and so reads the role boxes in the table.
    layout->addWidget(CreateFileTable());
    layout->addWidget(CreateBoards());
    layout->addWidget(CreateHoles());
    Outline->setChecked(start.Outline);
    HolesDot->setChecked(start.Holes.Style == gerber::HoleStyle::Dot);
    HolesFull->setChecked(start.Holes.Style == gerber::HoleStyle::Full);
    HolesNone->setChecked(start.Holes.Style == gerber::HoleStyle::None);
    DotSize->setValue(static_cast<double>(start.Holes.DotSize) /
                      static_cast<double>(gerber::kNmPerMm));
    // The toggled signal fires only on a change. When the start style is not Dot, HolesDot stays
    // unchecked and sends nothing, so the size box has to be disabled here.
    DotSize->setEnabled(HolesDot->isChecked());
    // A resolution that is not on offer gives -1 from findData; max turns this into the first
    // entry.
    Dpi->setCurrentIndex(std::max(Dpi->findData(start.Dpi), 0));

    AddDialogButtons(*this, *layout);
}

// One row a file: what it was found to be, a choice of what it is used as (a file that could
// not be identified is asked about here) and, for drill files, whether it is merged.
QWidget* GerberSetDialog::CreateFileTable() {
    Files = new QTableWidget(static_cast<int>(files_.size()), kColumns, this);
    Files->setObjectName("Files");
    Files->setHorizontalHeaderLabels(
        {tr("Datei"), tr("Erkannt als"), tr("Verwenden als"), tr("Bohrungen übernehmen")});
    Files->verticalHeader()->hide();
    Files->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < Files->rowCount(); ++row) {
        const GerberSetFile& file = files_[static_cast<std::size_t>(row)];
        Files->setItem(row, kName, ReadOnly(file.Name));
        Files->setItem(row, kIdentity, ReadOnly(IdentityText(file.Identity)));
        auto* role = new QComboBox(Files);
        for (const SetRole each : kRoles) {
            role->addItem(RoleText(each), static_cast<int>(each));
        }
        // Set before the connect below, since FillBoards would otherwise run before Board1 and
        // Board2 exist.
        role->setCurrentIndex(role->findData(static_cast<int>(file.Role)));
        connect(role, &QComboBox::currentIndexChanged, this, [this, row] {
            ShowMerge(row);
            FillBoards();
        });
        Files->setCellWidget(row, kRole, role);
        // The cell must exist before ShowMerge dereferences it. It starts without a check state,
        // so ShowMerge takes the first value from files_.
        Files->setItem(row, kMerge, ReadOnly(QString()));
        ShowMerge(row);
    }
    Files->resizeColumnsToContents();
    Files->horizontalHeader()->setStretchLastSection(true);
    Files->setMinimumWidth(Files->horizontalHeader()->length() + 4);
    // As tall as its rows, up to a dozen; more scroll.
    Files->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    Files->setMaximumHeight(Files->horizontalHeader()->height() +
                            12 * Files->verticalHeader()->defaultSectionSize() + 4);
    return Files;
}

QWidget* GerberSetDialog::CreateBoards() {
    auto* group = new QGroupBox(tr("Platinen"), this);
    auto* form = new QFormLayout(group);
    Board1 = new QComboBox(group);
    Board1->setObjectName("Board1");
    Board2 = new QComboBox(group);
    Board2->setObjectName("Board2");
    form->addRow(tr("Platine 1"), Board1);
    form->addRow(tr("Platine 2"), Board2);
    Outline = new QCheckBox(tr("Umriss zeichnen"), group);
    Outline->setObjectName("Outline");
    form->addRow(Outline);
    Dpi = new QComboBox(group);
    Dpi->setObjectName("Dpi");
    for (const int dpi : picture::kRenderDpis) {
        Dpi->addItem(tr("%1 dpi").arg(dpi), dpi);
    }
    form->addRow(tr("Auflösung"), Dpi);
    FillBoards();
    return group;
}

QWidget* GerberSetDialog::CreateHoles() {
    auto* group = new QGroupBox(tr("Bohrlöcher"), this);
    auto* layout = new QVBoxLayout(group);
    auto* dotRow = new QHBoxLayout;
    HolesDot = new QRadioButton(tr("als Zentrierpunkt"), group);
    HolesDot->setObjectName("HolesDot");
    DotSize = new QDoubleSpinBox(group);
    DotSize->setObjectName("DotSize");
    DotSize->setRange(0.05, 5.0);
    DotSize->setSingleStep(0.05);
    DotSize->setDecimals(2);
    DotSize->setSuffix(tr(" mm"));
    dotRow->addWidget(HolesDot);
    dotRow->addWidget(DotSize);
    dotRow->addStretch();
    layout->addLayout(dotRow);
    HolesFull = new QRadioButton(tr("in voller Größe"), group);
    HolesFull->setObjectName("HolesFull");
    HolesNone = new QRadioButton(tr("nicht zeigen"), group);
    HolesNone->setObjectName("HolesNone");
    layout->addWidget(HolesFull);
    layout->addWidget(HolesNone);
    auto* styles = new QButtonGroup(group);
    for (QRadioButton* button : {HolesDot, HolesFull, HolesNone}) {
        styles->addButton(button);
    }
    connect(HolesDot, &QRadioButton::toggled, DotSize, &QWidget::setEnabled);
    return group;
}

// Both boards offer every file that may go onto a board in its current role; a board keeps its
// file while the file still qualifies.
void GerberSetDialog::FillBoards() {
    QComboBox* boards[] = {Board1, Board2};
    for (int board = 0; board < 2; ++board) {
        QComboBox& box = *boards[board];
        // On the first call the boxes are empty and board_ still holds the start choice; later the
        // current pick is saved before the box is cleared.
        if (box.count() > 0) {
            board_[board] = box.currentData().toInt();
        }
        box.blockSignals(true);
        box.clear();
        box.addItem(tr("(leer)"), GerberSetChoice::kNoFile);
        for (int row = 0; row < static_cast<int>(files_.size()); ++row) {
            if (GoesOnBoard(RoleAt(row))) {
                // The two-argument arg fills both places in one pass, so a file name containing %2
                // is left as it is. The row is stored as data because positions shift with the
                // files left out: if row 3 alone qualifies, it sits at position 1.
                box.addItem(tr("%1 (%2)").arg(files_[static_cast<std::size_t>(row)].Name,
                                              RoleText(RoleAt(row))),
                            row);
            }
        }
        // A file that no longer qualifies is not found, and -1 becomes 0, the "(leer)" entry. The
        // next call saves that empty pick, so giving the file its old role back does not put it
        // back on the board.
        box.setCurrentIndex(std::max(box.findData(board_[board]), 0));
        box.blockSignals(false);
    }
}

// Only a drill file has the box that merges it into the copper; a file taken for another role
// keeps what its box said, should it become a drill file again.
void GerberSetDialog::ShowMerge(int row) {
    QTableWidgetItem& merge = *Files->item(row, kMerge);
    GerberSetFile& file = files_[static_cast<std::size_t>(row)];
    // A valid check state means the row was a drill file until now and the cell holds the latest
    // tick. Unticking a drill file and making it an outline stores false and removes the box; once
    // it is a drill file again, the cell has no state and the stored false is shown.
    if (merge.data(Qt::CheckStateRole).isValid()) {
        file.Merge = merge.checkState() == Qt::Checked;
    }
    if (RoleAt(row) == SetRole::Drill) {
        merge.setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        merge.setCheckState(file.Merge ? Qt::Checked : Qt::Unchecked);
    } else {
        merge.setFlags(Qt::ItemIsEnabled);
        // An invalid variant removes the box altogether; Unchecked would still draw one and be
        // read back as a refusal to merge.
        merge.setData(Qt::CheckStateRole, QVariant());
    }
}

// The role box holds the current role, while files_ keeps the one the dialog was opened with, so
// code that needs the present role has to come through here. The stored role serves a row without
// a role box.
SetRole GerberSetDialog::RoleAt(int row) const {
    const auto* role = Files ? qobject_cast<QComboBox*>(Files->cellWidget(row, kRole)) : nullptr;
    return role ? static_cast<SetRole>(role->currentData().toInt())
                : files_[static_cast<std::size_t>(row)].Role;
}

GerberSetChoice GerberSetDialog::Choice() const {
    GerberSetChoice choice;
    choice.Files = files_;
    for (int row = 0; row < static_cast<int>(files_.size()); ++row) {
        GerberSetFile& file = choice.Files[static_cast<std::size_t>(row)];
        file.Role = RoleAt(row);
        const QTableWidgetItem& merge = *Files->item(row, kMerge);
        // Ticking changes the cell alone, so the tick is read here. Rows without a box keep the
        // Merge that ShowMerge stored.
        if (merge.data(Qt::CheckStateRole).isValid()) {
            file.Merge = merge.checkState() == Qt::Checked;
        }
    }
    choice.Board[0] = Board1->currentData().toInt();
    choice.Board[1] = Board2->currentData().toInt();
    choice.Outline = Outline->isChecked();
    choice.Holes.Style = HolesDot->isChecked()    ? gerber::HoleStyle::Dot
                         : HolesFull->isChecked() ? gerber::HoleStyle::Full
                                                  : gerber::HoleStyle::None;
    choice.Holes.DotSize = std::llround(DotSize->value() * static_cast<double>(gerber::kNmPerMm));
    choice.Dpi = Dpi->currentData().toInt();
    return choice;
}

QString GerberSetDialog::RoleText(SetRole role) {
    switch (role) {
        case SetRole::TopCopper:
            return tr("Kupfer oben");
        case SetRole::BottomCopper:
            return tr("Kupfer unten");
        case SetRole::InnerCopper:
            return tr("Kupfer innen");
        case SetRole::Drill:
            return tr("Bohrungen");
        case SetRole::Outline:
            return tr("Umriss");
        case SetRole::Unused:
            break;
    }
    return tr("nicht verwenden");
}

QString GerberSetDialog::IdentityText(const gerber::LayerIdentity& identity) {
    using gerber::LayerKind;
    // These tables are indexed by enum value, so their order must follow LayerKind, BoardSide and
    // IdentifiedBy. An empty side text selects the form without a side. Top copper recognised by
    // its file name reads "Kupfer oben (nach Dateiname)".
    const QString kinds[] = {tr("Kupfer"),       tr("Bohrungen"),        tr("Umriss"),
                             tr("Lötstopplack"), tr("Bestückungsdruck"), tr("Lotpaste"),
                             tr("unbekannt")};
    const QString sides[] = {tr("oben"), tr("unten"), tr("innen"), QString()};
    const QString hows[] = {tr("X2-Attribut"), tr("Dateiname"), tr("Inhalt"), QString()};
    if (identity.Kind == LayerKind::Unknown || identity.How == gerber::IdentifiedBy::Nothing) {
        return tr("unbekannt, bitte wählen");
    }
    const QString side = sides[static_cast<int>(identity.Side)];
    const QString kind = side.isEmpty()
                             ? kinds[static_cast<int>(identity.Kind)]
                             : tr("%1 %2").arg(kinds[static_cast<int>(identity.Kind)], side);
    return tr("%1 (nach %2)").arg(kind, hows[static_cast<int>(identity.How)]);
}

}  // namespace ui
