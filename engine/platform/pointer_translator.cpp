#include "engine/platform/pointer_translator.hpp"

#include <algorithm>

namespace eng {

namespace {

Vec2 clampToCanvas(Vec2 p) {
    return {std::clamp(p.x, 0.0f, Input::kCanvasWidth), std::clamp(p.y, 0.0f, Input::kCanvasHeight)};
}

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
            if (down == mouseDown_) break;
            mouseDown_ = down;
            mousePosition_ = clampToCanvas({float(e.button.x), float(e.button.y)});
            input.push({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, Input::kMousePointer, mousePosition_});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mousePosition_ = clampToCanvas({float(e.motion.x), float(e.motion.y)});
            input.push({PointerEvent::Type::Move, Input::kMousePointer, mousePosition_});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e.key, input); break;
        default: break;
    }
}

void PointerTranslator::finger(const SDL_TouchFingerEvent& e, PointerEvent::Type type, Input& input) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // touches made up from the mouse
    const Vec2 position = clampToCanvas({e.x * Input::kCanvasWidth, e.y * Input::kCanvasHeight});
    auto held = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.down && f.id == e.fingerId; });
    if (type == PointerEvent::Type::Down) {
        if (held == fingers_.end()) {
            held = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.down; });
            if (held == fingers_.end()) return;  // more fingers than anyone can use
            *held = {e.fingerId, true, position};
        }
    } else {
        if (held == fingers_.end()) return;  // pressed before we were listening, or lifted already
        held->position = position;
        if (type == PointerEvent::Type::Up) held->down = false;
    }
    input.push({type, static_cast<int64_t>(held - fingers_.begin()), position});
}

void PointerTranslator::key(const SDL_KeyboardEvent& e, Input& input) {
    if (e.repeat) return;
    const bool down = e.type == SDL_KEYDOWN;
    const bool wasHeld = spaceHeld_ || upHeld_;
    if (e.keysym.scancode == SDL_SCANCODE_SPACE)
        spaceHeld_ = down;
    else if (e.keysym.scancode == SDL_SCANCODE_UP)
        upHeld_ = down;
    else
        return;
    const bool held = spaceHeld_ || upHeld_;
    if (held == wasHeld) return;  // the other hold key is still down, or was already
    input.push({held ? PointerEvent::Type::Down : PointerEvent::Type::Up, Input::kKeyboardPointer,
                input.keyboardPointerPosition});
}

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
}

int PointerTranslator::heldCount() const {
    int n = static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.down; }));
    return n + (mouseDown_ ? 1 : 0) + (spaceHeld_ || upHeld_ ? 1 : 0);
}

}  // namespace eng
