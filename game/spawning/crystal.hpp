#pragma once
// A crystal of a created pickup group; the magnet rune pulls it in from 5 units away.

#include "game/spawning/group_pickup.hpp"

namespace game {

class Crystal : public eng::Cloneable<Crystal, GroupPickup> {
protected:
    bool withinMagnetReach(eng::Vec3 self, eng::Vec3 target) const override;
    bool driftsAlone() const override { return true; }
};

}  // namespace game
