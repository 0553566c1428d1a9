/*
 * Runs a pooled troll as a loop between its own countdown and its animation clips. The update
 * starts a slash by setting a trigger and then holds the countdown; the clip calls back into
 * Attack, which places the slash, wears the troll down and restarts the countdown. Death goes the
 * same way: a trigger first, then the clip's call to Die, which switches the pooled root off until
 * the next hand-out resets the state.
 */
#include "game/enemies/goblins/troll_goblin.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/goblins/names.hpp"
#include "game/enemies/common/names.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

namespace game {

float trollGoblin::drawAttackTime() { return world().random().range(kAttackMin, kAttackMax); }

void trollGoblin::onCreate() {
    myObjectPooler = ObjectPooler::Instance;
    health = gameObject().get<EnemyHealth>();
    anim = gameObject().getInChildren<eng::Animator>(true);
    if (eng::Animator* a = anim.get()) {
        a->registerEvent("Attack", *this, [this] { Attack(); });
        a->registerEvent(goblin_names::kDieEvent, *this, [this] { Die(); });
    }
}

void trollGoblin::onStart() {
    Agonize = false;
    if (EnemyHealth* h = health.get()) h->maxHealth = static_cast<float>(myHealth);
    attackTime = drawAttackTime();
}

// A reused troll still carries the flags and health of its last life, so both are reset here;
// onStart sets only the maximum and does not refill health.
void trollGoblin::OnObjectSpawn() {
    Alive = true;
    AudioManager::PlayIn(world(), goblin_names::kTrollSpawnSound);
    Agonize = false;
    if (EnemyHealth* h = health.get()) {
        h->maxHealth = static_cast<float>(myHealth);
        h->health = h->maxHealth;
    }
    attackTime = drawAttackTime();
    attack = false;
    if (!myObjectPooler) myObjectPooler = ObjectPooler::Instance;
}

void trollGoblin::update() {
    if (!attack) {
        attackTime -= time().deltaTime();
        if (attackTime <= 0) {
            if (eng::Animator* a = anim.get()) {
                a->setFloat(goblin_names::kAttackTypeFloat, static_cast<float>(world().random().range(1, 2)));
                a->setTrigger(enemy_names::kAttackTrigger);
            }
            AudioManager::PlayIn(world(), goblin_names::kTrollAttackSound);
            // Holds the countdown until the clip calls Attack, so one trigger gives one slash;
            // without that event the troll would not strike again.
            attack = true;
        }
    }
    const EnemyHealth* h = health.get();
    const GameStats* stats = GameStats::stats.get();
    const bool masterDown = stats && stats->bossDead;
    // The master's fall brings the troll down at any health, and Agonize keeps the sound and
    // trigger to a single frame.
    if (((h && h->health <= 0) || masterDown) && !Agonize) {
        AudioManager::PlayIn(world(), goblin_names::kTrollDeathSound);
        if (eng::Animator* a = anim.get()) a->setTrigger(enemy_names::kDieTrigger);
        Agonize = true;
    }
}

void trollGoblin::Attack() {
    const eng::Vec3 at = gameObject().position();
    if (ObjectPooler* pool = myObjectPooler.get()) {
        // An id other than 1 or 2 leaves the slash at the troll's centre.
        if (eng::Object* slash = pool->SpawnFromPool(slimeSlashTag, at, {}, true)) {
            if (TrollId == 2)
                slash->setPosition(at + kLowerSlashOffset);
            else if (TrollId == 1)
                slash->setPosition(at + kUpperSlashOffset);
        }
    }
    attackTime = drawAttackTime();
    attack = false;
    if (EnemyHealth* h = health.get()) h->TakeDamage(kWear);
}

void trollGoblin::Die() {
    Alive = false;
    eng::Object& self = gameObject();
    (self.parent() ? *self.parent() : self).setActive(false);
}

}  // namespace game
