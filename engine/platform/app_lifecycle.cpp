/*
 * Holds the paused and focused states and passes a notice on only when it changes one of them. The
 * mutex guards the listener list and handle counter; the flags are atomic and need no lock.
 */
#include "engine/platform/app_lifecycle.hpp"

#include <algorithm>

namespace eng {

int AppLifecycle::addListener(Listener listener) {
    std::lock_guard lock(mutex_);
    // Handles count up, so an old one does not match a later listener.
    const int handle = nextHandle_++;
    listeners_.push_back({handle, std::move(listener)});
    return handle;
}

void AppLifecycle::removeListener(int handle) {
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_, [handle](const Entry& e) { return e.handle == handle; });
}

void AppLifecycle::notify(AppEvent event) {
    const bool changed = [&] {
        switch (event) {
            // exchange tests and sets in one step, so of two threads reporting the same pause only
            // one notifies.
            case AppEvent::Paused: return !paused_.exchange(true);
            case AppEvent::Resumed: return paused_.exchange(false);
            case AppEvent::FocusLost: return focused_.exchange(false);
            case AppEvent::FocusGained: return !focused_.exchange(true);
        }
        return false;
    }();
    if (!changed) return;
    // Listeners may add or remove listeners; call a copy, outside the lock. Rare events: the copy is fine.
    std::vector<Entry> toCall;
    {
        std::lock_guard lock(mutex_);
        toCall = listeners_;
    }
    for (auto& e : toCall) e.listener(event);
}

}  // namespace eng
