/*
 * Flies a missile at constant speed and removes it after its lifetime.
 */
#include "game/bosses/shadow_mage/shadow_mage_missle.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace game {

void shadowMageMissle::onCreate() {
    if (!rb) rb = gameObject().get<eng::Rigidbody2D>();
    startSequence(SelfDestruct());
}

eng::Sequence shadowMageMissle::SelfDestruct() {
    co_await eng::WaitSeconds{kLifetime};
    world().destroy(gameObject());
}

// Velocity is set anew each physics step, so it follows the rotation: turned by 90 degrees, left
// becomes down, (0, -30).
void shadowMageMissle::fixedUpdate() {
    if (rb) rb->setVelocity((gameObject().rotation() * eng::Vec3{-1, 0, 0}).xy() * speed);
}

}  // namespace game
