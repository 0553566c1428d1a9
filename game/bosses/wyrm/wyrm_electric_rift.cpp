/*
 * Counts the rift's time down, then lowers the Wyrm's Thunder flag and hides the rift.
 */
#include "game/bosses/wyrm/wyrm_electric_rift.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "game/bosses/wyrm/names.hpp"

namespace game {

void WyrmElectricRift::onCreate() { timer = kLifetime; }

void WyrmElectricRift::update() {
    timer -= time().deltaTime();
    if (timer <= 0) DeactivateThunder();
}

void WyrmElectricRift::DeactivateThunder() {
    if (wyrmAnim) wyrmAnim->setBool(wyrm_names::kThunderFlag, false);
    // Refilled for the next showing, which would otherwise end on its first update.
    timer = kLifetime;
    gameObject().setActive(false);
}

}  // namespace game
