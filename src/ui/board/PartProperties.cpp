#include "ui/board/PartProperties.h"

#include <QCoreApplication>

#include <QListWidget>
#include <QLocale>

#include "controls/cmpPropertyListBox.h"
#include "ui/board/PropertyRows.h"
#include "ui/common/DialogService.h"
#include "ui/common/FloatText.h"
#include "ui/widgets/TListBox.h"

namespace ui {

namespace {

// Lengths show three decimals and factors four, with the locale's separators and digit grouping.
QString Cm(double value) {
    return QLocale().toString(value, 'f', 3) + QStringLiteral(" cm");
}

QString Factor(double value) {
    return QLocale().toString(value, 'f', 4);
}

QString NaturalSize(double cm, std::uint32_t pixels) {
    return QStringLiteral("%1 (%2 px)").arg(Cm(cm)).arg(pixels);
}

// The selected piece's index, or -1. A list out of step with its board counts as no selection
// rather than reaching past the end of the board.
int SelectedPiece(const model::TPlatine& board, const QListWidget& list) {
    const int line = SelectedLine(list);
    return line < static_cast<int>(board.size()) ? line : -1;
}

void SetRow(controls::TPropertyListBox& grid, int row, const controls::PropertyValue& value) {
    controls::TPropertyListProperty& item = grid.Properties().Items(row);
    // A row may hold a value that does not compare with the piece's, such as a text that is no
    // Boolean; the piece's value replaces it all the same.
    if (item.Value().Kind() != value.Kind()) {
        item.SetValue(controls::PropertyValue());
    }
    item.SetValue(value);
}

bool* BooleanField(model::TPart& part, int row) {
    switch (row) {
        case rowMirrorH:
            return &part.MirrorH;
        case rowMirrorV:
            return &part.MirrorV;
        case rowRotate90:
            return &part.Rotate90;
        case rowInvert:
            return &part.Invert;
        default:
            return nullptr;
    }
}

float* FloatField(model::TPart& part, int row) {
    switch (row) {
        case rowScaleX:
            return &part.ScaleX;
        case rowScaleY:
            return &part.ScaleY;
        case rowPosX:
            return &part.PosX;
        case rowPosY:
            return &part.PosY;
        default:
            return nullptr;
    }
}

// Outlines in fast mode ignore mirroring and inversion, so those rows leave the view as it is.
bool ChangeShows(int row, bool fast) {
    return !fast || !(row < rowRotate90 || row == rowInvert);
}

}  // namespace

void LockGridWhileNoLineSelected(QListWidget& list, controls::TPropertyListBox& grid) {
    const auto follow = [&list, &grid] { grid.SetReadOnly(SelectedLine(list) < 0); };
    // The model's and selection model's signals come also while the list's own are blocked, and
    // when the list is cleared or refilled.
    QItemSelectionModel* selection = list.selectionModel();
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, &grid, follow);
    QObject::connect(selection, &QItemSelectionModel::currentChanged, &grid, follow);
    QAbstractItemModel* model = list.model();
    QObject::connect(model, &QAbstractItemModel::modelReset, &grid, follow);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &grid, follow);
    follow();
}

void ShowPartProperties(const model::TPlatine& board, const QListWidget& list,
                        controls::TPropertyListBox& grid) {
    const int i = SelectedPiece(board, list);
    if (i < 0) {
        return;
    }
    const model::TPart& p = board[static_cast<std::size_t>(i)];
    SetRow(grid, rowNaturalWidth, NaturalSize(model::NaturalWidthCm(p), p.PixelWidth));
    SetRow(grid, rowNaturalHeight, NaturalSize(model::NaturalHeightCm(p), p.PixelHeight));
    SetRow(grid, rowMirrorH, p.MirrorH);
    SetRow(grid, rowMirrorV, p.MirrorV);
    SetRow(grid, rowRotate90, p.Rotate90);
    SetRow(grid, rowInvert, p.Invert);
    SetRow(grid, rowScaleX, Factor(p.ScaleX));
    SetRow(grid, rowScaleY, Factor(p.ScaleY));
    // Rows 8 and 9 give the footprint across and down the board, so they swap with the turn.
    SetRow(grid, rowFootprintWidth, Cm(model::FootprintWidthCm(p)));
    SetRow(grid, rowFootprintHeight, Cm(model::FootprintHeightCm(p)));
    SetRow(grid, rowPosX, Cm(p.PosX));
    SetRow(grid, rowPosY, Cm(p.PosY));
}

float ReadFloatProperty(const controls::TPropertyListBox& grid, int row, const PanelHost& host) {
    const QString text = grid.Properties().Items(row).Value().AsText();
    const std::optional<float> value = ReadFloatText(text, QLocale().decimalPoint());
    if (!value) {
        host.Dialogs.Error(
            host.Owner, QCoreApplication::translate("ui::PartProperties", "Fehler bei der Eingabe"),
            QCoreApplication::translate("ui::PartProperties", "Keine gültige Fließkommazahl"));
        return 0.0f;
    }
    return *value;
}

void ApplyPropertyChange(model::TPlatine& board, const QListWidget& list,
                         controls::TPropertyListBox& grid, TPaintBox& box, const PanelHost& host) {
    const int i = SelectedPiece(board, list);
    if (i < 0) {
        return;
    }
    const int r = grid.ItemIndex();
    model::TPart& part = board[static_cast<std::size_t>(i)];
    if (bool* flag = BooleanField(part, r)) {
        // Throws for a text that is no Boolean, before the piece, the grid or the view change.
        *flag = grid.Properties().Items(r).Value().AsBoolean();
    } else if (float* number = FloatField(part, r)) {
        *number = ReadFloatProperty(grid, r, host);
    }
    if (host.ListClick) {
        host.ListClick();
    }
    if (ChangeShows(r, host.Fast) && host.ShowPlatine) {
        host.ShowPlatine(box, board, host.Fast);
    }
}

}  // namespace ui
