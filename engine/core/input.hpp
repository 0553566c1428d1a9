#pragma once
// This frame's pointer events, in canvas pixels (the 1920x1080 reference, y down from the top-left).
// Touch fingers, the mouse and the keyboard's "hold" keys all arrive here as pointers.

#include "engine/core/math.hpp"

#include <cstdint>
#include <vector>

namespace eng {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int64_t pointer = 0;  // finger id, kMousePointer or kKeyboardPointer
    Vec2 position;        // canvas pixels
};

class Input {
public:
    static constexpr int64_t kMousePointer = -1;
    static constexpr int64_t kKeyboardPointer = -2;
    static constexpr float kCanvasWidth = 1920.0f;
    static constexpr float kCanvasHeight = 1080.0f;

    void push(const PointerEvent& e) { pending_.push_back(e); }
    // The frame loop moves pending events into this frame's list.
    void beginFrame() {
        events_.swap(pending_);
        pending_.clear();
    }
    const std::vector<PointerEvent>& events() const { return events_; }
    // Pushed and not yet taken by a frame: what the next frame will see.
    const std::vector<PointerEvent>& pending() const { return pending_; }

    // Where a held key presses: a spot covered only by the full-screen hold control.
    Vec2 keyboardPointerPosition{960.0f, 1040.0f};
    // Screen size in canvas pixels; the canvas is letterboxed into the window.
    Vec2 screenSize() const { return {kCanvasWidth, kCanvasHeight}; }

private:
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> events_;
};

}  // namespace eng
