#include "engine/core/scheduler.hpp"

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace eng {

namespace {

// When a wait of `seconds` (a float, as authored) is over on a clock counted in doubles. The float
// is the decimal length rounded to 24 bits, up to half an ulp long: 0.1f is 1.5e-9 s more than a
// tenth, so six 60 Hz frames would fall short of it and every tenth of a second would take seven.
// Forgiving that rounding lets a wait end on the frame its authored length says.
double dueAfter(double now, float seconds) {
    const double length = static_cast<double>(seconds);
    return now + length - std::abs(length) * 6e-8;
}

}  // namespace

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("sequence stopped by an error: ") + e.what());
    } catch (...) {
        log::error("sequence stopped by an unknown error");
    }
}

Scheduler::~Scheduler() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

SequenceId Scheduler::start(Component& owner, Sequence sequence) {
    if (!sequence) return 0;
    Entry e{nextId_++, &owner, sequence.release(), clock_.frameCount()};
    entries_.push_back(e);
    step(entries_.size() - 1);
    return e.id;
}

void Scheduler::step(size_t index) {
    // Entries may grow while the coroutine runs (it can start others), so re-read by index.
    entries_[index].running = true;
    entries_[index].lastFrame = clock_.frameCount();
    Sequence::Handle h = entries_[index].handle;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    Entry& e = entries_[index];
    e.running = false;
    if (e.stopped || h.done()) {
        e.stopped = true;
        h.destroy();
        e.handle = {};
        return;
    }
    arm(e);
}

void Scheduler::arm(Entry& e) {
    WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::GameSeconds: w.until = dueAfter(clock_.time(), w.seconds); break;
        case WaitKind::RealSeconds: w.until = dueAfter(clock_.realTime(), w.seconds); break;
        case WaitKind::NextFrame: w.frame = clock_.frameCount(); break;
        default: break;
    }
}

bool Scheduler::ready(const Entry& e) const {
    const WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::GameSeconds: return clock_.time() + 1e-9 >= w.until;
        case WaitKind::RealSeconds: return clock_.realTime() + 1e-9 >= w.until;
        case WaitKind::NextFrame: return clock_.frameCount() > w.frame;
        case WaitKind::Until: return !w.condition || w.condition();
        case WaitKind::None: return true;
    }
    return true;
}

void Scheduler::stop(SequenceId id) {
    for (Entry& e : entries_) {
        if (e.id != id || e.stopped) continue;
        e.stopped = true;
        if (!e.running) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner != &owner || e.stopped) continue;
        e.stopped = true;
        if (!e.running) {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

bool Scheduler::isRunning(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id && !e.stopped; });
}

size_t Scheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void Scheduler::invoke(Component& owner, float seconds, std::function<void()> fn) {
    calls_.push_back(Call{&owner, Ref<Component>(&owner), dueAfter(clock_.time(), seconds), clock_.frameCount(), std::move(fn)});
}

void Scheduler::cancelInvokes(const Component& owner) {
    for (Call& c : calls_)
        if (c.owner == &owner) c.fn = nullptr;
}

void Scheduler::resumeDue() {
    const uint64_t frame = clock_.frameCount();
    // Sequences started during this pass already ran their first step, so only the ones present now.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.running || e.lastFrame >= frame) continue;
        if (!ready(e)) continue;
        step(i);
    }
    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount; ++i) {
        if (!calls_[i].fn || !calls_[i].alive || calls_[i].frame >= frame) continue;
        if (clock_.time() + 1e-9 < calls_[i].due) continue;
        auto fn = std::move(calls_[i].fn);
        calls_[i].fn = nullptr;
        fn();
    }
    compact();
}

void Scheduler::compact() {
    if (resumeDepth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.stopped && !e.running; });
    std::erase_if(calls_, [](const Call& c) { return !c.fn || !c.alive; });
}

}  // namespace eng
