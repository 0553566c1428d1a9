#pragma once
// How the mage's eyes and hands keep to the character's height: straight up or down toward it, never
// across, at most `maxSpeed` units a second, always in the screen's plane.

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace game {

inline void trackHeight(eng::Object& self, const eng::Object& target, float maxSpeed, float dt) {
    const eng::Vec3 p = self.position();
    const eng::Vec3 to{p.x, target.position().y, 0};
    self.setPosition(eng::math::moveTowards({p.x, p.y, 0}, to, maxSpeed * dt));
}

}  // namespace game
