#pragma once
// A coin of a created pickup group; the magnet rune pulls it in from 2 units in the screen plane.

#include "game/spawning/group_pickup.hpp"

namespace game {

class Coin : public eng::Cloneable<Coin, GroupPickup> {
protected:
    bool withinMagnetReach(eng::Vec3 self, eng::Vec3 target) const override;
    bool driftsAlone() const override { return false; }
};

}  // namespace game
