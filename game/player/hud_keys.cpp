/*
 * Turns the frame's action events into input on the HUD. The left and right actions become a Down
 * and a later Up pointer event, each side under its own pointer id, while pause invokes a button's
 * onClick directly. Each Side remembers between frames whether its press is open and where it
 * landed.
 */
#include "game/player/hud_keys.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

namespace {

void tapIfItWouldTake(eng::Button* button) {
    if (button && button->isInteractable()) button->onClick.invoke();
}

}  // namespace

void HudKeys::update() {
    for (const eng::ActionEvent& e : world().input().actions()) {
        switch (e.action) {
            case eng::InputAction::LeftAction: press(left_, eng::Input::kLeftActionPointer, true, e.down); break;
            case eng::InputAction::RightAction: press(right_, eng::Input::kRightActionPointer, false, e.down); break;
            case eng::InputAction::Pause:
                if (e.down) togglePause();
                break;
            default: break;
        }
    }
}

void HudKeys::togglePause() {
    if (PauseMenu && PauseMenu->activeInHierarchy())
        tapIfItWouldTake(ResumeButton.get());
    else
        tapIfItWouldTake(PauseButton.get());
}

void HudKeys::press(Side& side, int64_t pointer, bool left, bool down) {
    eng::Input& input = world().input();
    if (!down) {
        // A release whose press was ignored has no Down to match, so no Up is sent.
        if (!side.held) return;
        side.held = false;
        input.push(eng::PointerEvent{eng::PointerEvent::Type::Up, pointer, side.at});
        return;
    }
    if (side.held || !PowerLight || !PowerDark) return;
    // Looked up at each press: the left-handed layout puts the light power on the left.
    const eng::Vec2 light = PowerLight->middleNow(), dark = PowerDark->middleNow();
    // With light at x 900 and dark at x 100 this is false, so the left action gets dark and the
    // right one light.
    const bool lightIsLeft = light.x < dark.x;
    side.at = left == lightIsLeft ? light : dark;
    side.held = true;
    input.push(eng::PointerEvent{eng::PointerEvent::Type::Down, pointer, side.at});
}

}  // namespace game
