#pragma once
// The fire book's shot, inside a pooled container: flies left, bursts on the character or, once
// kicked back, on the first enemy it meets, and returns its container to the pool when the burst ends.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

#include <string_view>

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class Fireball : public eng::Cloneable<Fireball>, public IPooledObject {
public:
    float speed = 20;
    eng::Ref<eng::Animator> fireballAnimator;
    eng::Ref<eng::AudioSource> myAudioSource;
    bool reflected = false;

    static constexpr float kSpeed = 20;
    static constexpr float kBurstSpeed = 3;
    static constexpr float kReflectedDamage = 20;
    static constexpr eng::Vec3 kMouthOffset{-0.99f, 0.21f, 0};
    static constexpr std::string_view kExplosionSound = "FireExplotion";

    void onCreate() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    // Animation event at the end of the burst.
    void HitEnd();

private:
    void burst();
};

}  // namespace game
