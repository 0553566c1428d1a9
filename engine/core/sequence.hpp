#pragma once
// Timed sequences: coroutines that run on their owning component across frames.
//
//   eng::Sequence Blink() {
//       co_await eng::WaitSeconds{0.1f};       // game time: frozen while the time scale is 0
//       co_await eng::WaitRealSeconds{1.0f};   // real time
//       co_await eng::NextFrame{};
//       co_await eng::WaitUntil{[this] { return ready; }};
//   }
//   startSequence(Blink());
//
// A sequence resumes at most once per frame, after every update. It stops for good when its owner
// is deactivated or destroyed; a step that deactivates its own owner still runs to its next wait.

#include "engine/core/frame_pool.hpp"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

using SequenceId = uint64_t;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;        // clock value for the seconds kinds
    uint64_t frame = 0;      // frame of the suspension for NextFrame
    float seconds = 0;       // requested length, resolved into `until` by the scheduler
    std::function<bool()> condition;
};

class Sequence {
public:
    struct promise_type {
        WaitState wait;
        static void* operator new(std::size_t size) { return frame_pool::allocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept { frame_pool::release(p, size); }
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

namespace detail {
template <WaitKind K>
struct TimedWait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept {
        h.promise().wait = WaitState{};
        h.promise().wait.kind = K;
        h.promise().wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

using WaitSeconds = detail::TimedWait<WaitKind::GameSeconds>;
using WaitRealSeconds = detail::TimedWait<WaitKind::RealSeconds>;

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept {
        h.promise().wait = WaitState{};
        h.promise().wait.kind = WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Sequence::Handle h) {
        h.promise().wait = WaitState{};
        h.promise().wait.kind = WaitKind::Until;
        h.promise().wait.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace eng
