/*
 * Supplies the coin's reach to GroupPickup::update; exactly 2 units is outside.
 */
#include "game/spawning/coin.hpp"

#include "game/spawning/pickup_motion.hpp"

namespace game {

bool Coin::withinMagnetReach(eng::Vec3 self, eng::Vec3 target) const { return pickups::planeDistance(self, target) < 2; }

}  // namespace game
