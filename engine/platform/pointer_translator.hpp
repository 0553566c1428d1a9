#pragma once
// Turns SDL's touch, mouse, keyboard and game controller events into the game's pointer events and
// actions.
//
// Keys: space and the up arrow hold (rise); Z or left shift and X or right shift hold the left and the
// right action (the powers on the two sides of the screen); P pauses; Escape and the phone's back key
// go back; Enter confirms; the arrows also step through menus. A controller: A confirms (and rises
// where nothing is focused), B goes back, Start pauses, the d-pad steps, each shoulder button or
// trigger holds the action on its side.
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
    void controllerButton(const SDL_ControllerButtonEvent& e, Input& input);
    void controllerAxis(const SDL_ControllerAxisEvent& e, Input& input);
    // A held action may come from several sources (both shift keys, a shoulder and a trigger): it is
    // pressed with the first and let go with the last.
    void hold(InputAction action, int source, bool down, Input& input);
    void tap(InputAction action, bool down, Input& input) { input.push(ActionEvent{action, down}); }

    static constexpr int kActionCount = 9;
    static constexpr int kSources = 4;  // per action: key, other key, button, trigger
    std::array<std::array<bool, kSources>, kActionCount> heldBy_{};

    std::array<Finger, kMaxFingers> fingers_{};
    bool mouseDown_ = false;
    Vec2 mousePosition_;
    bool spaceHeld_ = false;
    bool upHeld_ = false;
};

}  // namespace eng
