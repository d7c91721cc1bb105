#pragma once

#include <QDialog>
#include <vector>

#include "ui/gerber/GerberSetChoice.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QRadioButton;
class QTableWidget;

namespace ui {

// "Gerber-Satz importieren": the files of a board set with what each was identified as and is
// used as, the copper layer of each board, which drill files are merged into the copper,
// whether the outline is drawn, how the holes show, and the resolution.
class GerberSetDialog final : public QDialog {
    Q_OBJECT

public:
    explicit GerberSetDialog(const GerberSetChoice& start, QWidget* parent = nullptr);

    GerberSetChoice Choice() const;

    QTableWidget* Files;  // name, identified as, used as, merged into the copper
    QComboBox* Board1;    // the file of board 1, or "(leer)"
    QComboBox* Board2;
    QCheckBox* Outline;  // "Umriss zeichnen"
    QRadioButton* HolesDot;
    QDoubleSpinBox* DotSize;  // mm
    QRadioButton* HolesFull;
    QRadioButton* HolesNone;
    QComboBox* Dpi;

    // The texts of a role and of what a file was identified as.
    static QString RoleText(SetRole role);
    static QString IdentityText(const gerber::LayerIdentity& identity);

private:
    QWidget* CreateFileTable();
    QWidget* CreateBoards();
    QWidget* CreateHoles();
    void FillBoards();
    void ShowMerge(int row);
    SetRole RoleAt(int row) const;

    std::vector<GerberSetFile> files_;
    int board_[2];
};

}  // namespace ui
