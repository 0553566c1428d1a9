#pragma once
// The ice bat: flies in to its perch, aims at the character while it waits and dives at the point it
// aimed at, then flies back along the same line. Each dive costs it 3 of its 9, so a bat nobody
// strikes wears itself out on its third dive. It aims straight at a character in its own world, and
// at the character's x at its own height when the character is in the other one.
//
// Authoring: the bat's root holds the bat (this component first, then its EnemyHealth, a collider
// tagged "Enemy" and an Animator below it with the trigger "Die"), its perch `StartPos` and its
// `EndMarker`. Its death destroys that root and nothing above it, so a whole group (or the Yeti's
// container) stays. `speed` times `Acceleration` must be at least 1: a return then always ends before
// the next countdown (at least 1.2 s) runs out, and a dive never starts while the bat is flying back.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace eng {
class Animator;
class Object;
}  // namespace eng

namespace game {

class EnemyHealth;
class ObjectPooler;
class character;

class IceBat : public eng::Cloneable<IceBat> {
public:
    eng::Ref<eng::Object> StartPos;   // its perch
    eng::Ref<eng::Object> EndMarker;  // where it dives
    float spawnTime = 0;
    bool spawned = false;
    float attackTime = 0;
    bool attack = false;
    bool GoBack = false;
    float speed = 1;
    float Acceleration = 1.5f;
    eng::Ref<EnemyHealth> health;
    bool batTop = false;
    eng::Ref<eng::Animator> anim;
    eng::Ref<character> Cha;
    float lerpPct = 0;
    eng::Ref<ObjectPooler> myObjectPooler;
    std::string HealTokenTag = "Heal";

    static constexpr float kFullHealth = 9;
    static constexpr float kDiveWear = 3;
    static constexpr float kPerchSpeed = 9;
    static constexpr float kAttackMin = 1.2f, kAttackMax = 2.3f;
    static constexpr float kAppearMin = 0.1f, kAppearMax = 2.0f;
    static constexpr float kDieSeconds = 0.7f;

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    eng::Sequence Die();
    bool flyToPerch(float dt);
    void aim();

    bool dying_ = false;
};

}  // namespace game
