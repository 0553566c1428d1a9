#pragma once
// The Wyrm's electric ball: pooled inside a container, it homes on the character until it has passed
// it, then flies on straight. A kick stops it and turns it away (or back at the Wyrm when the kick
// aims); once turned it hurts the first enemy it meets. It bursts ("Hit") on the character or on that
// enemy, and its burst clip calls Destroyed.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class Animator;
class AudioSource;
class Rigidbody2D;
}  // namespace eng

namespace game {

class WyrmThunderBall : public eng::Component, public IPooledObject {
public:
    static constexpr float kReflectedDamage = 10;
    static constexpr float kReflectedSpeed = 10;
    static constexpr int kPlainKickMin = -40, kPlainKickMax = 39;

    eng::Ref<eng::Object> BunnyTarget;  // the character
    eng::Ref<eng::Object> target;
    eng::Ref<eng::Object> sourceTransform;
    float speed = 7;
    float rotateSpeed = 250;  // degrees per second at a right angle to the target
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::Animator> anim;
    bool reflected = false;
    eng::Ref<eng::AudioSource> myAudioSource;

    // --- animation event of the burst clip ---
    void Destroyed();

    void OnObjectSpawn() override;
    void onCreate() override;
    void onStart() override;
    void fixedUpdate() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void link();
};

}  // namespace game
