/*
 * Supplies the crystal's reach to GroupPickup::update; exactly 5 units is outside.
 */
#include "game/spawning/crystal.hpp"

namespace game {

bool Crystal::withinMagnetReach(eng::Vec3 self, eng::Vec3 target) const { return eng::Vec3::distance(self, target) < 5; }

}  // namespace game
