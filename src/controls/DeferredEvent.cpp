/*
 * Posts an event made from an int to a QObject's queue, under a type registered once on first use.
 */
#include "controls/DeferredEvent.h"

#include <QCoreApplication>
#include <memory>

namespace controls {

QEvent::Type DeferredEvent::Type() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void DeferredEvent::Post(QObject* receiver, int wParam) {
    // The event queue takes ownership and deletes the event, hence the release.
    QCoreApplication::postEvent(receiver, std::make_unique<DeferredEvent>(wParam).release());
}

}  // namespace controls
