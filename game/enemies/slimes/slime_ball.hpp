#pragma once
// The slime's shot, inside a pooled container: it leaves a little below and left of where the slime
// stood and flies left at 10 units a second. A kick sends it back to that launch point (or off at
// random); once sent back it hurts the first enemy it meets and returns its container to the pool.
//
// Authoring: the container's child, tagged as an enemy shot with its trigger collider and its voice.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class AudioSource;
}

namespace game {

class SlimeBall : public eng::Cloneable<SlimeBall>, public IPooledObject {
public:
    float speed = 10;
    bool reflected = false;
    eng::Ref<eng::Object> sourceTransform;  // the container it was launched from
    eng::Ref<eng::AudioSource> myAudioSource;

    static constexpr eng::Vec3 kMouthOffset{-1.58f, -0.51f, 0};
    static constexpr float kReflectedDamage = 10;

    void onCreate() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
