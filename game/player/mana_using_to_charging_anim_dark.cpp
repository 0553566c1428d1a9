/*
 * Looks the character up once, then sets the animator flag each frame to the opposite of Cha->top.
 */
#include "game/player/mana_using_to_charging_anim_dark.hpp"

#include "game/player/character.hpp"
#include "game/player/mana_in_use_anim.hpp"

namespace game {

void ManaUsingToChargingAnimDark::onStart() { Cha = findPlayerCharacter(*this, "ManaUsingToChargingAnimDark"); }

void ManaUsingToChargingAnimDark::update() {
    if (Cha) setManaIsUsing(animator.get(), !Cha->top);
}

}  // namespace game
