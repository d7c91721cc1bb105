#pragma once

#include <QEvent>

namespace controls {

// A request a control posts to itself so that the work runs after the event being handled now
// has finished: the grid selects row WParam, the drop-down edit closes its list (WParam 1 takes
// the highlighted entry).
class DeferredEvent final : public QEvent {
public:
    explicit DeferredEvent(int wParam) : QEvent(Type()), WParam(wParam) {}

    static QEvent::Type Type();
    // Queues the request for receiver; the event queue owns the event.
    static void Post(QObject* receiver, int wParam);

    const int WParam;
};

}  // namespace controls
