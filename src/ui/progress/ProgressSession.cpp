/*
 * Ties the progress window and the main window's lock to an object's lifetime; the main window is
 * enabled again before it is activated.
 */
#include "ui/progress/ProgressSession.h"

#include <QWidget>

#include "model/ProgressSink.h"

namespace ui {

ProgressSession::ProgressSession(model::ProgressSink& progress, QWidget& mainWindow)
    : progress_(progress), mainWindow_(mainWindow) {
    progress_.Show();
    mainWindow_.setEnabled(false);
}

ProgressSession::~ProgressSession() {
    progress_.Hide();
    mainWindow_.setEnabled(true);
    mainWindow_.show();
    mainWindow_.raise();
    mainWindow_.activateWindow();
}

}  // namespace ui
