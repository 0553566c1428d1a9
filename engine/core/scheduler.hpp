#pragma once
// Runs the timed sequences and delayed calls of every component.

#include "engine/core/clock.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"

#include <functional>
#include <vector>

namespace eng {

class Component;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {
        // Room for what a busy stage runs at once, so a new high mark does not land mid-play.
        entries_.reserve(256);
        calls_.reserve(64);
    }
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceId start(Component& owner, Sequence sequence);
    void stop(SequenceId id);
    void stopAll(const Component& owner);
    bool isRunning(SequenceId id) const;
    size_t runningCount() const;

    void invoke(Component& owner, float seconds, std::function<void()> fn);
    void cancelInvokes(const Component& owner);

    // Resumes every sequence whose wait is over and makes every due call. Once per frame.
    void resumeDue();

private:
    struct Entry {
        SequenceId id;
        Component* owner;
        Sequence::Handle handle;
        uint64_t lastFrame;
        bool stopped = false;
        bool running = false;
    };
    struct Call {
        Component* owner;
        Ref<Component> alive;
        double due;
        uint64_t frame;
        std::function<void()> fn;
    };
    void step(size_t index);
    bool ready(const Entry& e) const;
    void arm(Entry& e);
    void compact();

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    SequenceId nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace eng
