/*
 * Turns each SDL event into pointer events and actions pushed onto the Input. The translate method
 * sorts events by type, and the handlers keep what is held down: finger slots, the mouse button,
 * the two hold keys and a table of sources per action. Most pushes depend on that state changing,
 * so a release with no matching press is dropped for fingers, mouse and held actions. releaseAll
 * empties the same state and pushes the matching releases. Actions sent straight through tap leave
 * no state behind.
 */
#include "engine/platform/pointer_translator.hpp"

#include <algorithm>

namespace eng {

namespace {

// Both edges are inclusive: an x of -40 becomes 0, and one beyond the right edge becomes
// kCanvasWidth itself.
Vec2 clampToCanvas(Vec2 p) {
    return {std::clamp(p.x, 0.0f, Input::kCanvasWidth), std::clamp(p.y, 0.0f, Input::kCanvasHeight)};
}

// A trigger counts as pressed past half its travel and let go under a third: a finger resting on it
// does not flicker the beam on and off.
constexpr Sint16 kTriggerPressed = 16384;
// Between the two thresholds the earlier state stands: a trigger pressed at 16384 stays pressed at
// 12000 and lets go at 10922.
constexpr Sint16 kTriggerReleased = 10922;

// These index the inner arrays of heldBy_, so a new source also needs kSources raised.
enum Source { kKey, kOtherKey, kButton, kTrigger };

}  // namespace

void PointerTranslator::translate(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_FINGERDOWN: finger(e.tfinger, PointerEvent::Type::Down, input); break;
        case SDL_FINGERMOTION: finger(e.tfinger, PointerEvent::Type::Move, input); break;
        case SDL_FINGERUP: finger(e.tfinger, PointerEvent::Type::Up, input); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events made up from touches would double every press.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Only a change counts: the button-up that arrives after releaseAll has already lifted
            // the mouse pushes nothing.
            if (down == mouseDown_) break;
            mouseDown_ = down;
            mousePosition_ = clampToCanvas({float(e.button.x), float(e.button.y)});
            input.push({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, Input::kMousePointer, mousePosition_});
            break;
        }
        case SDL_MOUSEMOTION:
            // Motion without the left button held is dropped, so the game gets no hover events.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mousePosition_ = clampToCanvas({float(e.motion.x), float(e.motion.y)});
            input.push({PointerEvent::Type::Move, Input::kMousePointer, mousePosition_});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e.key, input); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: controllerButton(e.cbutton, input); break;
        case SDL_CONTROLLERAXISMOTION: controllerAxis(e.caxis, input); break;
        default: break;
    }
}

// Scales the 0 to 1 finger position to canvas pixels, then finds the slot that holds this SDL
// finger id. The slot's index is the pointer id the game sees, steady from press to lift.
void PointerTranslator::finger(const SDL_TouchFingerEvent& e, PointerEvent::Type type, Input& input) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // touches made up from the mouse
    const Vec2 position = clampToCanvas({e.x * Input::kCanvasWidth, e.y * Input::kCanvasHeight});
    auto held = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.down && f.id == e.fingerId; });
    if (type == PointerEvent::Type::Down) {
        if (held == fingers_.end()) {
            // A new finger takes the lowest free slot: with 0 and 1 down, lifting 0 gives the next
            // finger id 0 again.
            held = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.down; });
            if (held == fingers_.end()) return;  // more fingers than anyone can use
            *held = {e.fingerId, true, position};
        }
    } else {
        if (held == fingers_.end()) return;  // pressed before we were listening, or lifted already
        held->position = position;
        // Frees the slot only; the iterator stays valid, so the push below still gets the right
        // index.
        if (type == PointerEvent::Type::Up) held->down = false;
    }
    input.push({type, static_cast<int64_t>(held - fingers_.begin()), position});
}

// Compares whether any source held the action before and after the change, and taps only on a
// difference. With Z and left shift both down, letting go of Z sends nothing; letting go of shift
// then sends the release.
void PointerTranslator::hold(InputAction action, int source, bool down, Input& input) {
    auto& by = heldBy_[static_cast<size_t>(action)];
    const bool was = std::find(by.begin(), by.end(), true) != by.end();
    by[static_cast<size_t>(source)] = down;
    const bool now = std::find(by.begin(), by.end(), true) != by.end();
    if (was != now) tap(action, now, input);
}

void PointerTranslator::key(const SDL_KeyboardEvent& e, Input& input) {
    // Auto-repeat would otherwise send a fresh press for as long as the key stays down.
    if (e.repeat) return;
    const bool down = e.type == SDL_KEYDOWN;
    switch (e.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: tap(InputAction::Back, down, input); return;
        case SDL_SCANCODE_P: tap(InputAction::Pause, down, input); return;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            // Alt+Enter is the window's own (full screen), not a press in the game.
            if (!(e.keysym.mod & KMOD_ALT)) tap(InputAction::Confirm, down, input);
            return;
        case SDL_SCANCODE_Z: hold(InputAction::LeftAction, kKey, down, input); return;
        case SDL_SCANCODE_LSHIFT: hold(InputAction::LeftAction, kOtherKey, down, input); return;
        case SDL_SCANCODE_X: hold(InputAction::RightAction, kKey, down, input); return;
        case SDL_SCANCODE_RSHIFT: hold(InputAction::RightAction, kOtherKey, down, input); return;
        case SDL_SCANCODE_DOWN: tap(InputAction::Down, down, input); return;
        case SDL_SCANCODE_LEFT: tap(InputAction::Left, down, input); return;
        case SDL_SCANCODE_RIGHT: tap(InputAction::Right, down, input); return;
        default: break;
    }
    // Space and the up arrow share one keyboard pointer, so the combined state is taken before and
    // after the change. Pressing up while space is held moves no pointer.
    const bool wasHeld = spaceHeld_ || upHeld_;
    if (e.keysym.scancode == SDL_SCANCODE_SPACE) {
        spaceHeld_ = down;
    } else if (e.keysym.scancode == SDL_SCANCODE_UP) {
        // The up arrow rises in a level and steps up in a menu: the scene's controls take what they use.
        upHeld_ = down;
        // Sent on every press and release of the arrow, even when space keeps the pointer down.
        tap(InputAction::Up, down, input);
    } else {
        return;
    }
    const bool held = spaceHeld_ || upHeld_;
    if (held == wasHeld) return;  // the other hold key is still down, or was already
    input.push({held ? PointerEvent::Type::Down : PointerEvent::Type::Up, Input::kKeyboardPointer,
                input.keyboardPointerPosition});
}

void PointerTranslator::controllerButton(const SDL_ControllerButtonEvent& e, Input& input) {
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    switch (e.button) {
        case SDL_CONTROLLER_BUTTON_A: tap(InputAction::Confirm, down, input); break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK: tap(InputAction::Back, down, input); break;
        case SDL_CONTROLLER_BUTTON_START: tap(InputAction::Pause, down, input); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: tap(InputAction::Up, down, input); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: tap(InputAction::Down, down, input); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: tap(InputAction::Left, down, input); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: tap(InputAction::Right, down, input); break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: hold(InputAction::LeftAction, kButton, down, input); break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: hold(InputAction::RightAction, kButton, down, input); break;
        default: break;
    }
}

// Makes an on/off source out of the analogue trigger; other axes are ignored. The stored trigger
// flag is the previous state, so the many motion events of one pull give one press.
void PointerTranslator::controllerAxis(const SDL_ControllerAxisEvent& e, Input& input) {
    InputAction action;
    if (e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
        action = InputAction::LeftAction;
    else if (e.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        action = InputAction::RightAction;
    else
        return;
    const bool was = heldBy_[static_cast<size_t>(action)][kTrigger];
    const bool now = was ? e.value > kTriggerReleased : e.value >= kTriggerPressed;
    if (now != was) hold(action, kTrigger, now, input);
}

// Clears each flag as its release is pushed, so a second call pushes nothing. Fingers and the
// mouse lift at their last stored position, the keyboard pointer at the one Input holds.
void PointerTranslator::releaseAll(Input& input) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i].down) continue;
        fingers_[i].down = false;
        input.push({PointerEvent::Type::Up, static_cast<int64_t>(i), fingers_[i].position});
    }
    if (mouseDown_) {
        mouseDown_ = false;
        input.push({PointerEvent::Type::Up, Input::kMousePointer, mousePosition_});
    }
    if (spaceHeld_ || upHeld_) {
        spaceHeld_ = upHeld_ = false;
        input.push({PointerEvent::Type::Up, Input::kKeyboardPointer, input.keyboardPointerPosition});
    }
    for (size_t a = 0; a < heldBy_.size(); ++a) {
        const bool held = std::find(heldBy_[a].begin(), heldBy_[a].end(), true) != heldBy_[a].end();
        // All sources are cleared together, so an action held by both a shoulder and a trigger
        // gets one release.
        heldBy_[a] = {};
        if (held) tap(static_cast<InputAction>(a), false, input);
    }
}

// Counts what the game sees as held, not physical keys: space with the up arrow is one, and so is
// an action with several sources.
int PointerTranslator::heldCount() const {
    int n = static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.down; }));
    n += (mouseDown_ ? 1 : 0) + (spaceHeld_ || upHeld_ ? 1 : 0);
    for (const auto& by : heldBy_) n += std::find(by.begin(), by.end(), true) != by.end() ? 1 : 0;
    return n;
}

}  // namespace eng
