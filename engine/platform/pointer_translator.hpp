#pragma once
// Turns SDL's touch, mouse and keyboard events into the game's pointer events.
//
// Positions: the renderer's logical size (see platform.hpp) makes SDL hand over mouse positions in
// canvas pixels and finger positions as fractions of the canvas, letterbox bars already taken out;
// what lands on a bar is clamped to the canvas edge here. Fingers get small ids of their own (0, 1, ...)
// for as long as they touch, so they never meet the mouse's and the keyboard's ids.

#include "engine/core/input.hpp"

#include <SDL.h>

#include <array>

namespace eng {

class PointerTranslator {
public:
    // Pushes the pointer events `event` stands for, if any.
    void translate(const SDL_Event& event, Input& input);
    // Lifts every held pointer: the OS stops telling us about them once the app loses focus.
    void releaseAll(Input& input);

    int heldCount() const;

private:
    static constexpr int kMaxFingers = 16;
    struct Finger {
        SDL_FingerID id = 0;
        bool down = false;
        Vec2 position;
    };
    void finger(const SDL_TouchFingerEvent& e, PointerEvent::Type type, Input& input);
    void key(const SDL_KeyboardEvent& e, Input& input);

    std::array<Finger, kMaxFingers> fingers_{};
    bool mouseDown_ = false;
    Vec2 mousePosition_;
    bool spaceHeld_ = false;
    bool upHeld_ = false;
};

}  // namespace eng
