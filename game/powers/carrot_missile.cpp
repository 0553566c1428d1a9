/*
 * Flies by moving its own transform each physics step, and sends both trigger and collision
 * contacts to hit, which damages enemies and asks for sparks.
 */
#include "game/powers/carrot_missile.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/core/tags.hpp"
#include "game/powers/names.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/powers/hit_sparks.hpp"
#include "game/core/object_pooler.hpp"

namespace game {

void CarrotMissile::link() {
    // Linked in onCreate and again in onStart, so a pooler that sets Instance between the two is
    // still picked up.
    myObjectPooler = ObjectPooler::Instance;
    ColParticlesTag = tags::kCollisionParticles;
}

void CarrotMissile::onCreate() { link(); }
void CarrotMissile::onStart() { link(); }

void CarrotMissile::fixedUpdate() { gameObject().translate(gameObject().right() * (speed * time().deltaTime())); }

void CarrotMissile::onTriggerEnter(eng::Collider& other) { hit(other.gameObject()); }

void CarrotMissile::onCollisionEnter(const eng::Collision& collision) {
    if (collision.gameObject) hit(*collision.gameObject);
}

void CarrotMissile::hit(eng::Object& other) {
    // Other contacts change nothing: no damage, no sparks, and the missile stays active.
    if (other.tag != tags::kEnemy) return;
    if (auto* enemy = other.get<EnemyHealth>()) {
        enemy->health -= damage;
        enemy->Hit = true;
    }
    if (spawnHitSparks(myObjectPooler, ColParticlesTag, gameObject().position()))
        eng::log::info(power_names::kShouldSpawnParticles);
    // Switched off, not destroyed, because the object belongs to the pool.
    if (!Piercing) gameObject().setActive(false);
}

}  // namespace game
