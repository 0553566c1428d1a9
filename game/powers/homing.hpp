#pragma once
// What the homing projectiles share: the steering of each physics step and the nearest enemy.

#include "engine/core/object.hpp"

#include <vector>

namespace eng {
class Rigidbody2D;
}

namespace game {

// Turns the body toward the target at up to rotateSpeed degrees per second (none: no turn) and flies it
// along its own right direction at `speed`.
void steerTowards(eng::Rigidbody2D& rb, const eng::Object& self, const eng::Object* target, float rotateSpeed,
                  float speed);

// The candidate with the smallest squared distance to `from`; the first one on a tie; nullptr if none.
eng::Object* closestTo(const std::vector<eng::Object*>& candidates, eng::Vec3 from);

}  // namespace game
