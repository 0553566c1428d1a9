#pragma once
// The electric book's shot, inside a pooled container: it homes in on the character until it has
// passed it, then flies straight on. It bursts on the character, on a rift, or once kicked back on
// the first enemy it meets, and returns its container to the pool when the burst ends.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class Animator;
class AudioSource;
class CircleCollider2D;
class Rigidbody2D;
}  // namespace eng

namespace game {

class ElectricBall : public eng::Cloneable<ElectricBall>, public IPooledObject {
public:
    eng::Ref<eng::Object> Bunnytarget;      // the character
    eng::Ref<eng::Object> target;           // what it steers at
    eng::Ref<eng::Object> sourceTransform;  // the book that threw it
    float speed = 6;
    float rotateSpeed = 100;
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::Animator> anim;
    bool reflected = false;
    eng::Ref<eng::CircleCollider2D> myCircleCollider2D;  // authored
    bool ObjectHit = false;
    eng::Ref<eng::AudioSource> myAudioSource;

    static constexpr float kReflectedSpeed = 10;
    static constexpr float kReflectedDamage = 10;

    void onCreate() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

    // --- animation events ---
    void Hit();
    void Destroyed();

private:
    void steer(const eng::Object& to);
};

}  // namespace game
