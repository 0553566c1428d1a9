/*
 * Drifts a heart until its time runs out or the character touches it, whichever comes first.
 */
#include "game/spawning/health_heal.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/spawning/pickup_motion.hpp"

namespace game {

void HealthHeal::onStart() { world().destroy(gameObject(), kLifetime); }

void HealthHeal::update() { pickups::drift(gameObject(), speed, time().deltaTime()); }

void HealthHeal::onTriggerEnter(eng::Collider& other) {
    // Other colliders leave the heart drifting; no health is added here.
    if (other.gameObject().tag == tags::kPlayer) world().destroy(gameObject());
}

}  // namespace game
