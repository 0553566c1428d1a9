/*
 * Moves the object along x each frame by one damped step towards a point scrollSpeed ahead, plus a
 * steady speed x dt.
 */
#include "game/enemies/rays/move_forward_ray.hpp"

#include "engine/core/object.hpp"

namespace game {

void MoveForwardRay::update() {
    const float dt = time().deltaTime();
    eng::Object& self = gameObject();
    eng::Vec3 p = self.position();
    float fromRest = 0;
    p.x = eng::math::smoothDamp(p.x, p.x + scrollSpeed, fromRest, kSmoothTime, dt);
    p.x += speed * dt;
    self.setPosition(p);
}

}  // namespace game
