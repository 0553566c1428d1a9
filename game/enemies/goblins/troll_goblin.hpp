#pragma once
// The troll the mage goblin calls into its fight: a pooled brute that slashes at the character,
// wearing 9 of its health a slash, and falls with its master.
//
// Authoring: the troll's body (this component first, then its EnemyHealth, its collider and its
// Animator) sits below the pooled root, which `Die` deactivates. The graph has "Attack", "Die" and
// the float "AttackType" (1 or 2: the two slashes, both calling "Attack"); the death clip ends in
// "Die".

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

#include <string>

namespace eng {
class Animator;
}

namespace game {

class EnemyHealth;
class ObjectPooler;

class trollGoblin : public eng::Cloneable<trollGoblin>, public IPooledObject {
public:
    float attackTime = 0;
    bool attack = false;  // a slash is under way
    eng::Ref<eng::Animator> anim;
    eng::Ref<EnemyHealth> health;
    int myHealth = 100;
    bool Agonize = false;  // its death has begun
    bool Alive = false;    // from hand-out to Die; the mage goblin reads it
    int TrollId = 0;       // 1 above the line, 2 below it; set by the mage goblin
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string slimeSlashTag = "SlimeSlash";

    static constexpr float kAttackMin = 1.3f, kAttackMax = 4.0f;
    static constexpr float kWear = 9;
    // Where each troll's slash leaves its club, from the troll's centre.
    static constexpr eng::Vec3 kUpperSlashOffset{-3.359951f, 1.431809f, 0};
    static constexpr eng::Vec3 kLowerSlashOffset{-3.359951f, -1.431809f, 0};

    // --- animation events ---
    void Attack();
    void Die();

    void OnObjectSpawn() override;
    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    float drawAttackTime();
};

}  // namespace game
