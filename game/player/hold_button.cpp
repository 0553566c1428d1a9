/*
 * Invokes exactly one of the two events per frame, chosen by pointerDown.
 */
#include "game/player/hold_button.hpp"

namespace game {

void HoldButton::update() {
    if (pointerDown)
        OnHoldDown.invoke();
    else
        OnHoldUp.invoke();
}

}  // namespace game
