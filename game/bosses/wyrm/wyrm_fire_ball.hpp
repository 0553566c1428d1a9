#pragma once
// The aimed fire ball (the Wyrm's, and the mage goblin's): pooled inside a container, aimed once at
// where the character was when it was thrown, 23 units per second, gone after 4 s. A kick turns it
// away, or back at its shooter when the kick aims; once turned it hurts the first enemy it meets.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class AudioSource;
}

namespace game {

class WyrmFireBall : public eng::Component, public IPooledObject {
public:
    static constexpr float kReflectedDamage = 10;

    eng::Ref<eng::AudioSource> myAudioSource;
    eng::Ref<eng::Object> bunnyTransform;   // the character
    eng::Ref<eng::Object> target;           // aimed at
    eng::Ref<eng::Object> sourceTransform;  // the shooter, set by it
    float angle = 0;                        // degrees
    float speed = -23;
    bool reflected = false;
    float DespawnTime = 4;
    float MaxDespawendTime = 4;
    bool Despawned = false;

    void OnObjectSpawn() override;
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void link();
    void aimAt(const eng::Object& at);
    // The pooled object: the container, or the ball itself when it has none.
    eng::Object& pooledRoot() const;
};

}  // namespace game
