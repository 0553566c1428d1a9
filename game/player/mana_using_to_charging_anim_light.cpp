#include "game/player/mana_using_to_charging_anim_light.hpp"

#include "engine/core/world.hpp"
#include "game/core/scenes.hpp"
#include "game/player/character.hpp"
#include "game/player/mana_in_use_anim.hpp"

namespace game {

void ManaUsingToChargingAnimLight::onStart() { Cha = findPlayerCharacter(*this, "ManaUsingToChargingAnimLight"); }

// The store shows the bars too, with no world to follow.
void ManaUsingToChargingAnimLight::update() {
    if (!Cha || world().scenes().isActive(scenes::kStore)) return;
    setManaIsUsing(animator.get(), Cha->top);
}

}  // namespace game
