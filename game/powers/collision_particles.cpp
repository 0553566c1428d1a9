/*
 * Restarts a particle burst and its countdown at each pool hand-out, then deactivates the object
 * when the time has run out.
 */
#include "game/powers/collision_particles.hpp"

#include "engine/core/object.hpp"
#include "engine/effects/particle_system.hpp"

namespace game {

void CollisionParticles::link() {
    maxDeactivateTime = 3;
    myParticleSystem = gameObject().get<eng::ParticleSystem>();
}

void CollisionParticles::onCreate() { link(); }
void CollisionParticles::onStart() { link(); }

void CollisionParticles::OnObjectSpawn() {
    Deactivatetime = maxDeactivateTime;
    if (myParticleSystem) myParticleSystem->play();
}

void CollisionParticles::update() {
    // Tested before subtracting, so the object goes away on the update after the timer drops below
    // zero.
    if (Deactivatetime < 0)
        gameObject().setActive(false);
    else
        Deactivatetime -= time().deltaTime();
}

}  // namespace game
