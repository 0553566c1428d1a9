#pragma once
// An object's place in the physics plane. The world is 2D seen along z: an object turned 180 degrees
// about x (the mirrored world) keeps its right vector and flips its up vector, so it is a mirror image,
// not a half turn. The in-plane angle therefore comes from the projected right vector alone.

#include "engine/core/math.hpp"

namespace eng {

class Object;

struct Pose2D {
    Vec2 position;
    Vec2 axis{1, 0};  // the projected right vector, unit length
    bool mirrored = false;
    float angle() const { return std::atan2(axis.y, axis.x); }  // radians
};

Pose2D poseOf(const Object& o);

// The in-plane rotation's unit vector for an angle in radians.
inline Vec2 axisOf(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace eng
