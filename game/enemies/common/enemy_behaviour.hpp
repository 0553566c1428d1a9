#pragma once
// The life cycle every enemy family shares: set-up, appearance after a random delay, the attack loop
// that its animation drives, death when its health runs out or the stage ends, and removal with the
// heal drop. A family derives from it, says what differs (health, delays, wear, sounds, how it is
// removed) and adds its own shot methods as animation events.
//
// Authoring: on the enemy's template the family component is added before its EnemyHealth (see
// enemy_health.hpp), and the template's SpriteRenderer starts disabled: the enemy shows it when it
// appears. The Animator and the sprite may sit on a child, so that clips that bob and squash the
// picture leave the enemy's own place alone. The animation graph has the triggers "Spawn", "Attack" and the death trigger, and its clips
// call "AttackTime" (let the attack countdown run), the shot method, "Attack" (the wear), "Despawned"
// (death sound) and, at the end of the death clip, "Over".

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

#include <string>
#include <string_view>

namespace eng {
class Animator;
}

namespace game {

class EnemyHealth;
class EnemySpawner;
class ObjectPooler;

// Random ranges of a family, in seconds of game time, both ends included.
struct EnemyTimings {
    float appearMin = 0.1f, appearMax = 2.0f;
    float firstAttackMin = 0.2f, firstAttackMax = 1.3f;
    float attackMin = 0.2f, attackMax = 1.3f;
};

class EnemyBehaviour : public eng::Component {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<EnemySpawner> enemySpawner;  // told of the removal; none on the line y = 0
    float spawnTime = 0;                  // appearance delay
    bool spawned = false;
    float attackTime = 0;                 // attack countdown
    bool attack = false;                  // the countdown is running
    eng::Ref<EnemyHealth> health;
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string HealTokenTag = "Heal";

    // --- animation events ---
    void AttackTime() { attack = true; }
    void Despawned();
    void Over();
    // The wear of one attack.
    virtual void Attack() = 0;

    void onCreate() override;
    void onStart() override;
    void update() override;

protected:
    // The set-up of the life cycle: links, full health, spawner and first delays. Runs at first
    // activation; a pooled family runs it again at each hand-out.
    void setUp();

    // --- what a family says about itself ---
    // Full health, written to the health component at set-up.
    virtual float fullHealth() const = 0;
    virtual EnemyTimings timings() const { return {}; }
    // A named sound of the scene; empty for a family that appears with a voice of its own.
    virtual std::string_view spawnSound() const = 0;
    virtual std::string_view deathSound() const = 0;
    virtual std::string_view deathTrigger() const;
    // Whether the removal is reported to a spawner at all (found by height at set-up).
    virtual bool reportsToSpawner() const { return true; }
    // Its own animation events (shots), registered at creation.
    virtual void registerEvents(eng::Animator&) {}
    // Takes the enemy out of the stage: destroys it (a pooled family deactivates its root instead).
    virtual void removeFromStage();
    // What a family does once it has appeared, and in each frame of its death after the trigger.
    virtual void appeared() {}
    virtual void dying() {}
    // Whether each frame of its death counts a kill even when no player attack struck it.
    virtual bool countsEveryDeathFrame() const { return false; }
    // The heal it leaves where it was when struck within its hit window: one from the "Heal" pool.
    virtual void leaveHeal(eng::Vec3 where);

private:
    void appear();
    void stepAttackLoop(float dt);
    void checkDeath();
};

// One more kill towards the achievements, up to their cap.
void countKill();
// The heal an enemy struck within its hit window leaves where it was; nothing without a pool.
void dropHeal(ObjectPooler* pool, std::string_view healTag, eng::Vec3 where);

}  // namespace game
