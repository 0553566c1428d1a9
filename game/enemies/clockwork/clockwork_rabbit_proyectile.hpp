#pragma once
// The rabbit's energy ball, inside a pooled container: it drifts left while it waves across its
// flight line, the wave growing to its full size over its first 20 frames, and lasts 4 s. A kick
// straightens it out: it flies back at its rabbit (or off at random) at 13 units a second and hurts
// the first enemy it meets.
//
// Authoring: the container's child, tagged as an enemy shot with its trigger collider and its voice;
// `hasParent` set.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "game/core/pooled_object.hpp"

namespace eng {
class AudioSource;
}

namespace game {

class ClockworkRabbitProyectile : public eng::Cloneable<ClockworkRabbitProyectile>, public IPooledObject {
public:
    float frequency = 4;       // radians per second of game time
    float localmagnitude = 0;  // the wave's size now
    float magnitude = 2;       // and at its full
    float speed = 1;           // drift to the left, units per second
    bool reflected = false;
    eng::Ref<eng::AudioSource> myAudioSource;
    eng::Ref<eng::Object> sourceTransform;  // the rabbit
    eng::Vec3 pos{};                        // the drifting centre of the wave
    eng::Vec3 axis{0, 1, 0};                // the wave's direction
    eng::Ref<eng::Object> myParent;
    bool hasParent = true;
    float maxDeactivateTime = 4;
    float deactivateTime = 4;

    static constexpr float kGrowthPerFrame = 0.1f;
    static constexpr float kKickedSpeed = 15;
    static constexpr float kReflectedSpeed = 13;
    static constexpr float kReflectedDamage = 10;

    void onCreate() override;
    void onStart() override;
    void OnObjectSpawn() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void catchFlightLine();
    void deactivate();
    float authoredSpeed_ = 1;
};

}  // namespace game
