#pragma once
// The clockwork bomb, handed out by a stream spawner: it walks right (slower than the character
// flies, so it comes at it across the screen) and explodes when its timer runs out, at a single hit,
// or when the stage ends; the explosion's clip hands it back to its pool.
//
// Kept as the game has always played it: its first hand-out starts two timers side by side (one at
// the hand-out, one at its first start); its health is filled only at its first start, so a bomb the
// player destroyed explodes on its first frame when it is handed out again.
//
// Authoring: on the pooled root, tagged "Enemy" with its damage record, its EnemyHealth after this
// component, its circle collider and its Animator (trigger "Explode!"; the explosion clip ends with
// "Over").

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class Animator;
class CircleCollider2D;
}  // namespace eng

namespace game {

class EnemyHealth;

class ClockworkBomb : public eng::Cloneable<ClockworkBomb>, public IPooledObject {
public:
    float timeToExplode = 3;
    float speed = 5;
    eng::Ref<eng::Animator> animator;
    eng::Ref<EnemyHealth> health;
    eng::Ref<eng::CircleCollider2D> myCollider;

    static constexpr float kAfterExplosion = 1;

    // --- animation event at the end of the explosion ---
    void Over();

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;
    void update() override;

private:
    void arm();
    eng::Sequence ExplodeTimer();
};

}  // namespace game
