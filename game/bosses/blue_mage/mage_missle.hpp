#pragma once
// The blue hands' slow missile: pooled inside a container, thrown left at 3 units per second and gone
// 3 s after each hand-out. A kick turns it away, or back at the mage when the kick aims; once turned it
// hurts the first enemy it meets (10, a player hit).

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class AudioSource;
}

namespace game {

class MageMissle : public eng::Cloneable<MageMissle>, public IPooledObject {
public:
    static constexpr float kReflectedDamage = 10;
    static constexpr float kLifetime = 3;

    float speed = 3;
    bool reflected = false;
    eng::Ref<eng::Object> sourceTransform;  // the mage
    eng::Ref<eng::Object> myParent;         // its container
    eng::Ref<eng::AudioSource> myAudioSource;

    void Deactivate();

    void OnObjectSpawn() override;
    void onCreate() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
