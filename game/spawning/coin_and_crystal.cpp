/*
 * Holds the reach tests GroupPickup::update uses for coins and crystals; both are strict, and only
 * the crystal's counts depth.
 */
#include "game/spawning/coin.hpp"
#include "game/spawning/crystal.hpp"
#include "game/spawning/pickup_motion.hpp"

namespace game {

bool Coin::withinMagnetReach(eng::Vec3 self, eng::Vec3 target) const { return pickups::planeDistance(self, target) < 2; }

bool Crystal::withinMagnetReach(eng::Vec3 self, eng::Vec3 target) const { return eng::Vec3::distance(self, target) < 5; }

}  // namespace game
