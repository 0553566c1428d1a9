#pragma once
// The shooter plant's poison seed, pooled inside a container: aimed once at where the character was,
// 13 units per second, 4 s at most. It bursts on the character or a rift; a kick sends it back at its
// plant (or off at a random angle) and then it bursts on the first enemy it meets.
//
// Authoring: the seed is the container's child, tagged "Enemy proyectile" with its damage record and
// a trigger collider; its Animator has the state "seed idle" and the trigger "Destroy", whose clip
// ends by calling "DestroyPoison".

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace game {

class peashooter : public eng::Cloneable<peashooter>, public IPooledObject {
public:
    eng::Ref<eng::Object> BunnyTarget;      // the character
    eng::Ref<eng::Object> target;           // what it was aimed at
    eng::Ref<eng::Collider> myCollider2D;
    eng::Ref<eng::Animator> myAnimator;
    bool reflected = false;
    float angle = 0;                        // degrees
    eng::Ref<eng::Object> sourceTransform;  // the shooter plant
    float deactivateTime = 4;
    float maxDeactivateTime = 4;

    static constexpr float kLifetime = 4;
    static constexpr float kSpeed = 13;
    static constexpr float kReflectedDamage = 10;

    // --- animation event: the end of the destroy clip ---
    void DestroyPoison();

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void link();
    void aimAt(const eng::Object& at);
    void burst();
};

}  // namespace game
