#pragma once

#include <QString>

#include "model/Part.h"

class QLabel;
class QMainWindow;

namespace ui {

// The main window's status line names the pieces that reach past their board's edge. The words
// stay in a corner of their own, so that passing messages (a print sent) do not hide them, and
// the line is made only once there is something to say.
class OutsideStatus final {
public:
    OutsideStatus(QMainWindow& window, const model::TPlatine& upper, const model::TPlatine& lower);

    // Says what the boards hold now.
    void Update();
    // The words shown now; empty while every piece fits.
    QString Text() const;

private:
    QMainWindow& window_;
    const model::TPlatine& upper_;
    const model::TPlatine& lower_;
    QLabel* label_ = nullptr;  // child of the status line
};

}  // namespace ui
