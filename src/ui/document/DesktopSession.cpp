/*
 * Passes each call on to the session manager it refers to, which must outlive it.
 */
#include "ui/document/DesktopSession.h"

#include <QSessionManager>

namespace ui {

bool DesktopSession::AllowsInteraction() {
    return session_.allowsInteraction();
}

void DesktopSession::Release() {
    session_.release();
}

void DesktopSession::Cancel() {
    session_.cancel();
}

}  // namespace ui
