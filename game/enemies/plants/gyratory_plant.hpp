#pragma once
// The pooled gyratory plant: it drifts to the right at 3 units per second, biting whatever it touches
// (its collider and damage record), and leaves after 4 s; struck down, it wilts harmlessly on its way.
// Rooted biting plants ("BitePlant") are the same component in a different picture.
//
// Authoring: on the pooled root, tagged "Enemy", with its EnemyHealth (maxHealth authored), its damage
// record, a box collider and an Animator below it with the trigger "Die"; the bite clip calls
// "SFXPLantBite".

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class Animator;
class BoxCollider2D;
}  // namespace eng

namespace game {

class EnemyHealth;

class GyratoryPlant : public eng::Cloneable<GyratoryPlant>, public IPooledObject {
public:
    float speed = 3;
    eng::Ref<EnemyHealth> myEnemyHealth;
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::BoxCollider2D> myBoxCollider2D;
    float deactivateTime = 4;
    float MaxDeactivateTime = 4;

    static constexpr float kLifetime = 4;

    // --- animation event of the bite clip ---
    void SFXPLantBite();

    void onCreate() override;
    void OnObjectSpawn() override;
    void update() override;
};

}  // namespace game
