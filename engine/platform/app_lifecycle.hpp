#pragma once
// The app going to the background and coming back, as listeners see it. The OS may send several
// events for one change (the background notice, then the window minimised); listeners hear each change
// once. On a phone these arrive on the OS's thread with little or no time left afterwards, so
// listeners must do their work at once (pause the audio device, note the time) and keep it short.

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

enum class AppEvent {
    Paused,       // sent to the background, or minimised on a desktop
    Resumed,      // back in front
    FocusLost,    // desktop: another window has the keyboard; the game keeps running
    FocusGained,
};

class AppLifecycle {
public:
    using Listener = std::function<void(AppEvent)>;

    // Returns a handle for removeListener.
    int addListener(Listener listener);
    void removeListener(int handle);

    // Called by the platform for every OS notice; repeated notices of the same state are dropped.
    void notify(AppEvent event);
    bool paused() const { return paused_.load(); }
    bool focused() const { return focused_.load(); }

private:
    struct Entry {
        int handle;
        Listener listener;
    };
    std::mutex mutex_;
    std::vector<Entry> listeners_;
    int nextHandle_ = 1;
    std::atomic<bool> paused_{false};
    std::atomic<bool> focused_{true};
};

}  // namespace eng
