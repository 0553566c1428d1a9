/*
 * Chooses a target once per hand-out and steers by it in every physics step until the missile
 * touches an enemy. OnObjectSpawn stores the launch position before it calls closestEnemy, which
 * compares enemies with startXpos and startYPos. No later step searches again, so a missile
 * without a target flies straight until its next hand-out.
 */
#include "game/powers/radish_missile.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/powers/hit_sparks.hpp"
#include "game/powers/homing.hpp"
#include "game/core/object_pooler.hpp"

namespace game {

void RadishMissile::link() {
    myObjectPooler = ObjectPooler::Instance;
    ColParticlesTag = tags::kCollisionParticles;
}

// The body is taken at creation too: the first hand-out steers before the first activation's step.
void RadishMissile::onCreate() {
    link();
    rb = gameObject().get<eng::Rigidbody2D>();
}

void RadishMissile::onStart() {
    link();
    rb = gameObject().get<eng::Rigidbody2D>();
}

void RadishMissile::OnObjectSpawn() {
    // The list outlives a launch; uncleared, it would offer the enemies of earlier launches again.
    posibleEnemies.clear();
    const eng::Vec3 at = gameObject().position();
    startYPos = at.y;
    startXpos = at.x;
    target = closestEnemy();
    if (target) targetYPos = target->position().y;
}

// Only enemies ahead of the missile and in its own world: y = 0 belongs to the normal world.
eng::Object* RadishMissile::closestEnemy() {
    const bool normalWorld = startYPos >= 0;
    for (eng::Object* enemy : world().findAllWithTag(tags::kEnemy)) {
        const eng::Vec3 p = enemy->position();
        // Launched from (2, -1), an enemy at (5, -3) qualifies; one at (5, 0) is in the other
        // world, and one at (2, -3) fails the strict test on x.
        const bool sameWorld = normalWorld ? p.y >= 0 : p.y < 0;
        if (sameWorld && p.x > startXpos && enemy->activeInHierarchy()) posibleEnemies.push_back(enemy);
    }
    return closestTo(posibleEnemies, gameObject().position());
}

void RadishMissile::fixedUpdate() {
    if (rb) steerTowards(*rb, gameObject(), target.get(), RotateSpeed, speed);
}

void RadishMissile::onTriggerEnter(eng::Collider& other) {
    eng::Object& enemy = other.gameObject();
    if (enemy.tag != tags::kEnemy) return;
    // An enemy without EnemyHealth takes no damage but still uses up the missile.
    if (auto* health = enemy.get<EnemyHealth>()) {
        health->TakeDamage(damage);
        health->Hit = true;
    }
    target = nullptr;
    gameObject().setActive(false);
    spawnHitSparks(myObjectPooler, ColParticlesTag, gameObject().position());
}

}  // namespace game
