/*
 * Steers toward its target in each physics step and looks for one whenever it holds none. Touching
 * an enemy ends the flight, and so does the wait begun by StartDeactivate. That call has to follow
 * OnObjectSpawn, which stops all sequences and would cancel the wait.
 */
#include "game/powers/shield_break_power_up.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/powers/homing.hpp"

#include <string>

namespace game {

void ShieldBreakPowerUp::onCreate() { rb = gameObject().get<eng::Rigidbody2D>(); }

void ShieldBreakPowerUp::onStart() { searchTarget(); }

void ShieldBreakPowerUp::searchTarget() {
    const std::vector<eng::Object*> enemies = world().findAllWithTag(tags::kEnemy);
    // With no enemy about, target stays as it was and nothing is logged, though this may run in
    // every step.
    if (enemies.empty()) return;
    eng::log::info("locatingEnemy");
    target = closestTo(enemies, gameObject().position());
    if (target) eng::log::info("enemy located " + target->name);
}

void ShieldBreakPowerUp::fixedUpdate() {
    if (!rb) return;
    // Read before steering: a step that begins without a target flies straight, and the enemy
    // found at its end is steered toward from the next step on.
    const bool homing = bool(target);
    steerTowards(*rb, gameObject(), target.get(), RotateSpeed, speed);
    if (!homing) searchTarget();
}

void ShieldBreakPowerUp::onTriggerEnter(eng::Collider& other) {
    eng::Object& enemy = other.gameObject();
    if (enemy.tag != tags::kEnemy) return;
    if (auto* health = enemy.get<EnemyHealth>()) {
        health->TakeDamage(float(damage));
        health->Hit = true;
    }
    eng::log::info("hit " + enemy.name);
    gameObject().setActive(false);
}

void ShieldBreakPowerUp::OnObjectSpawn() {
    // Taken over by a new launch while still flying: the earlier launch's end is not this one's.
    stopAllSequences();
}

void ShieldBreakPowerUp::StartDeactivate(float time) { startSequence(Deactivate(time)); }

eng::Sequence ShieldBreakPowerUp::Deactivate(float time) {
    co_await eng::WaitSeconds{time};
    gameObject().setActive(false);
}

}  // namespace game
