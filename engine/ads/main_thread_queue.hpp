#pragma once
// Work handed over from any thread (an SDK's network callbacks) to run on the main thread,
// in the frame loop. Work posted while the queue is being delivered waits for the next delivery.

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    void post(std::function<void()> work);
    // Runs everything posted before the call; returns how many ran. Main thread only.
    size_t deliver();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    std::vector<std::function<void()>> running_;
};

}  // namespace eng
