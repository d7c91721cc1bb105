#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QDialogButtonBox;

namespace ui {

// "OK" (or okText) and "Abbrechen" at the foot of layout, accepting and rejecting dialog.
QDialogButtonBox* AddDialogButtons(QDialog& dialog, QBoxLayout& layout,
                                   const QString& okText = QString());

}  // namespace ui
