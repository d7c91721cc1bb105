/*
 * Shows the text PiecesOutside gives for the two boards in a status bar label, which Update
 * creates at the first non-empty text and afterwards only rewrites.
 */
#include "ui/board/OutsideStatus.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "ui/board/PiecesOutside.h"
#include "ui/board/ViewMarks.h"

namespace ui {

// The window and both boards are held by reference, so they must outlive this object.
OutsideStatus::OutsideStatus(QMainWindow& window, const model::TPlatine& upper,
                             const model::TPlatine& lower)
    : window_(window), upper_(upper), lower_(lower) {}

void OutsideStatus::Update() {
    const QString text = PiecesOutside::StatusText(upper_, lower_);
    if (label_ == nullptr) {
        if (text.isEmpty()) {
            return;
        }
        label_ = new QLabel(window_.statusBar());
        label_->setObjectName(QStringLiteral("OutsideStatus"));
        QPalette colours = label_->palette();
        colours.setColor(QPalette::WindowText, ViewMarks::OutsideColour());
        label_->setPalette(colours);
        window_.statusBar()->addPermanentWidget(label_);
    }
    // An existing label also takes an empty text, which blanks it once everything fits again.
    label_->setText(text);
}

QString OutsideStatus::Text() const {
    return label_ != nullptr ? label_->text() : QString();
}

}  // namespace ui
