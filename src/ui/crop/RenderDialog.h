#pragma once

#include <QDialog>

#include "picture/RenderTarget.h"

class QComboBox;
class QSpinBox;

namespace ui {

// "Dokument einlesen": before a PDF or SVG is cropped, which page (only for documents of
// several pages) and at which resolution it is rendered.
class RenderDialog final : public QDialog {
    Q_OBJECT

public:
    RenderDialog(int pageCount, const picture::RenderChoice& start, QWidget* parent = nullptr);

    picture::RenderChoice Choice() const;

    QSpinBox* Page;  // 1 .. page count; hidden for a single page
    QComboBox* Dpi;  // 300, 600, 1200 or 2400 dpi
};

}  // namespace ui
