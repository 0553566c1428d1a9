/*
 * Polls a control every frame and calls Float while it is pressed, Fall while it is not; onStart
 * looks up whichever reference was left empty, and without both update does nothing.
 */
#include "game/flow/rise_hold_control.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/selectable.hpp"
#include "game/player/character.hpp"

namespace game {

void RiseHoldControl::onStart() {
    if (!area) area = gameObject().get<eng::Selectable>();
    if (!cha) cha = world().findComponent<character>();
    if (!area || !cha) eng::log::warn("RiseHoldControl: no control or no character, the screen hold does nothing");
}

void RiseHoldControl::update() {
    if (!cha || !area) return;
    if (area->isPressed())
        cha->Float();
    else
        cha->Fall();
}

}  // namespace game
