#pragma once

#include <functional>
#include <utility>

namespace controls {

// Calls an event handler, if one is set, through a copy of it. The handler may replace or clear
// the std::function it is called through (an owner that drops or rewires a control from inside
// that control's own event, an error handler that installs another one), and a std::function
// destroyed while it runs takes the running code's captures with it. The copy lives until the
// call returns.
template <typename... Params, typename... Args>
void CallEventHandler(const std::function<void(Params...)>& handler, Args&&... args) {
    if (handler) {
        const std::function<void(Params...)> running = handler;
        running(std::forward<Args>(args)...);
    }
}

}  // namespace controls
