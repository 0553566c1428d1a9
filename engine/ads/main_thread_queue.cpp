/*
 * Collects work under a lock and runs it in batches, in posting order, on the thread that
 * delivers.
 */
#include "engine/ads/main_thread_queue.hpp"

namespace eng {

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
}

size_t MainThreadQueue::deliver() {
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that the work runs without the lock and may itself call post().
        running_.swap(waiting_);
    }
    const size_t count = running_.size();
    for (auto& work : running_)
        if (work) work();
    running_.clear();
    return count;
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

}  // namespace eng
