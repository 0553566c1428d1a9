/*
 * Runs an enemy from set-up to removal on two clocks: its own countdowns in update, and the events
 * its clips call. Set-up draws the delays; update shows the enemy, starts attacks and tests for
 * death by setting animation triggers. The clips answer through AttackTime, Attack, Despawned and
 * Over, which let the countdown run, wear the enemy down, sound its death and remove it. Families
 * change the steps through the virtual methods.
 */
#include "game/enemies/common/enemy_behaviour.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/names.hpp"
#include "game/core/audio_manager.hpp"
#include "game/spawning/enemy_spawner.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

namespace game {

std::string_view EnemyBehaviour::deathTrigger() const { return enemy_names::kDieTrigger; }

void EnemyBehaviour::onCreate() {
    anim = gameObject().getInChildren<eng::Animator>(true);
    health = gameObject().get<EnemyHealth>();
    if (eng::Animator* a = anim.get()) {
        a->registerEvent("AttackTime", *this, [this] { AttackTime(); });
        a->registerEvent("Attack", *this, [this] { Attack(); });
        a->registerEvent("Despawned", *this, [this] { Despawned(); });
        a->registerEvent("Over", *this, [this] { Over(); });
        registerEvents(*a);
    }
}

void EnemyBehaviour::onStart() { setUp(); }

void EnemyBehaviour::setUp() {
    myObjectPooler = ObjectPooler::Instance;
    if (EnemyHealth* h = health.get())
        h->maxHealth = fullHealth();
    else
        eng::log::warn(gameObject().name + " has no EnemyHealth");
    if (reportsToSpawner()) enemySpawner = spawnerForHeight(world(), gameObject().position().y);
    const EnemyTimings t = timings();
    spawnTime = world().random().range(t.appearMin, t.appearMax);
    attackTime = world().random().range(t.firstAttackMin, t.firstAttackMax);
}

void EnemyBehaviour::update() {
    const float dt = time().deltaTime();
    spawnTime -= dt;
    // spawnTime goes on falling below zero, so it is `spawned` that keeps the appearance to one.
    if (spawnTime <= 0 && !spawned) appear();
    stepAttackLoop(dt);
    checkDeath();
}

void EnemyBehaviour::appear() {
    spawned = true;
    if (eng::Animator* a = anim.get()) a->setTrigger(enemy_names::kSpawnTrigger);
    if (auto* sprite = gameObject().getInChildren<eng::SpriteRenderer>(true)) sprite->setEnabled(true);
    if (const std::string_view sound = spawnSound(); !sound.empty()) AudioManager::PlayIn(world(), sound);
    appeared();
}

// The countdown stands still until the clip calls AttackTime, and stops again once the attack is
// triggered. A draw of 0.5 s thus fires about half a second after that call. The redraw also lifts
// attackTime back above zero with the default ranges; left at zero, it would set the trigger again
// in the next frame.
void EnemyBehaviour::stepAttackLoop(float dt) {
    if (attack) attackTime -= dt;
    if (attackTime <= 0) {
        if (eng::Animator* a = anim.get()) a->setTrigger(enemy_names::kAttackTrigger);
        const EnemyTimings t = timings();
        attackTime = world().random().range(t.attackMin, t.attackMax);
        attack = false;
    }
}

// Runs again in each frame until the enemy is removed, so the trigger and dying() repeat. The end
// of the stage kills a healthy enemy too, but with no strike pending that counts no kill, unless
// the family counts each frame of its death.
void EnemyBehaviour::checkDeath() {
    EnemyHealth* h = health.get();
    const GameStats* stats = GameStats::stats.get();
    const bool stageOver = stats && stats->spawnHouse;
    if (!(stageOver || (h && h->health <= 0))) return;
    if (eng::Animator* a = anim.get()) a->setTrigger(deathTrigger());
    dying();
    if (countsEveryDeathFrame() || (h && h->Hit)) countKill();
}

void countKill() {
    // At 399 a kill makes 400; from there the count stays put.
    if (GameStats* s = GameStats::stats.get(); s && s->monstersKilled < enemy_names::kMaxCountedKills)
        s->monstersKilled += 1;
}

void dropHeal(ObjectPooler* pool, std::string_view healTag, eng::Vec3 where) {
    if (pool) pool->SpawnFromPool(healTag, where, {});
}

void EnemyBehaviour::Despawned() { AudioManager::PlayIn(world(), deathSound()); }

void EnemyBehaviour::Over() {
    // The report and the heal do not depend on each other: an enemy with no spawner (one that stood on
    // the line y = 0) is still removed and still drops its heal.
    if (EnemySpawner* spawner = enemySpawner.get()) spawner->OneDown();
    // Place and heal window are read before the removal, which destroys this object or, in a
    // pooled family, switches it off.
    const eng::Vec3 where = gameObject().position();
    const bool heal = health && health->CanSpawnHeal;
    removeFromStage();
    if (heal) leaveHeal(where);
}

void EnemyBehaviour::leaveHeal(eng::Vec3 where) { dropHeal(myObjectPooler.get(), HealTokenTag, where); }

void EnemyBehaviour::removeFromStage() { world().destroy(gameObject()); }

}  // namespace game
