#pragma once
// This frame's pointer events, in canvas pixels (the 1920x1080 reference, y down from the top-left).
// Touch fingers, the mouse and the keyboard's "hold" keys all arrive here as pointers. Keys and
// controller buttons that mean something other than a finger (back, pause, a menu step) arrive as
// actions beside them; the scene's controls decide what each action presses.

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

// What a key or a controller button asks for, whatever the device. LeftAction/RightAction are held
// (a power's beam lasts while its button is down); the rest act on the press.
enum class InputAction : uint8_t { Back, Pause, Confirm, Up, Down, Left, Right, LeftAction, RightAction };

struct ActionEvent {
    InputAction action = InputAction::Back;
    bool down = true;  // pressed, or let go
};

class Input {
public:
    static constexpr int64_t kMousePointer = -1;
    static constexpr int64_t kKeyboardPointer = -2;
    static constexpr float kCanvasWidth = 1920.0f;
    static constexpr float kCanvasHeight = 1080.0f;
    // The fingers keys and controller buttons press controls with: one each, never a real finger's.
    static constexpr int64_t kFocusPointer = -3;
    static constexpr int64_t kLeftActionPointer = -4;
    static constexpr int64_t kRightActionPointer = -5;

    void push(const PointerEvent& e) { pending_.push_back(e); }
    void push(const ActionEvent& e) { pendingActions_.push_back(e); }
    // The frame loop moves pending events into this frame's list.
    void beginFrame() {
        events_.swap(pending_);
        pending_.clear();
        actions_.swap(pendingActions_);
        pendingActions_.clear();
    }
    const std::vector<PointerEvent>& events() const { return events_; }
    // Pushed and not yet taken by a frame: what the next frame will see.
    const std::vector<PointerEvent>& pending() const { return pending_; }
    const std::vector<ActionEvent>& pendingActions() const { return pendingActions_; }
    const std::vector<ActionEvent>& actions() const { return actions_; }
    // The action was pressed this frame.
    bool pressed(InputAction a) const {
        for (const ActionEvent& e : actions_)
            if (e.action == a && e.down) return true;
        return false;
    }

    // Where a held key presses: a spot covered only by the full-screen hold control.
    Vec2 keyboardPointerPosition{960.0f, 1040.0f};
    // Screen size in canvas pixels; the canvas is letterboxed into the window.
    Vec2 screenSize() const { return {kCanvasWidth, kCanvasHeight}; }

private:
    std::vector<PointerEvent> pending_;
    std::vector<PointerEvent> events_;
    std::vector<ActionEvent> pendingActions_;
    std::vector<ActionEvent> actions_;
};

}  // namespace eng
