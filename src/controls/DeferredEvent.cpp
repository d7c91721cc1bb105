#include "controls/DeferredEvent.h"

#include <QCoreApplication>
#include <memory>

QEvent::Type TDeferredEvent::Type() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void TDeferredEvent::Post(QObject* receiver, int wParam) {
    QCoreApplication::postEvent(receiver, std::make_unique<TDeferredEvent>(wParam).release());
}
