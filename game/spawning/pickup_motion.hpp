#pragma once
// How pickups move: they drift right along x at their speed, and once the magnet rune has caught them
// they fly straight at the character by a fixed step per frame, whatever the frame's length.

#include "engine/core/math.hpp"

namespace eng {
class Object;
}

namespace game::pickups {

inline constexpr float kMagnetStep = 0.5f;

void drift(eng::Object& pickup, float speed, float dt);
// Moves toward `target` by at most kMagnetStep.
void flyTo(eng::Object& pickup, eng::Vec3 target);
// Distance in the screen plane (x and y only).
float planeDistance(eng::Vec3 a, eng::Vec3 b);

}  // namespace game::pickups
