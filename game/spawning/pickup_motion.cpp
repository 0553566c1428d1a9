/*
 * Moves a pickup by one frame's worth of travel and measures flat distances, keeping no state
 * between calls.
 */
#include "game/spawning/pickup_motion.hpp"

#include "engine/core/object.hpp"

namespace game::pickups {

void drift(eng::Object& pickup, float speed, float dt) {
    eng::Vec3 p = pickup.position();
    p.x += speed * dt;
    pickup.setPosition(p);
}

void flyTo(eng::Object& pickup, eng::Vec3 target) {
    const eng::Vec3 from = pickup.position();
    const eng::Vec3 d = target - from;
    const float length = d.length();
    // Within one step the pickup lands exactly on the target, which also keeps a zero length out
    // of the division. From 2 units away it covers a quarter of the way.
    pickup.setPosition(length <= kMagnetStep ? target : from + d * (kMagnetStep / length));
}

float planeDistance(eng::Vec3 a, eng::Vec3 b) { return eng::Vec2::distance(a.xy(), b.xy()); }

}  // namespace game::pickups
