#pragma once
// A laser emitter: it fills its charge bar, throws four sparks a second apart, fires its beam for 7 s,
// lets it die down, empties its bar and rests 3 s, over and over for as long as it stands. It has no
// health: the player lives by leaving the beam's lane.
//
// Authoring: `Ray` is the beam child (inactive, tagged "Enemy proyectile", with its damage record and
// an Animator whose "StopRay" trigger plays the beam's fading out); `ChargeSlider` is the bar, whose
// minimum and maximum bound the charge. A lone emitter's clip calls "StartRayLoop"; on a carrier the
// carrier starts it.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
class ParticleSystem;
class Slider;
}  // namespace eng

namespace game {

class AudioManager;

class RayEnemy : public eng::Cloneable<RayEnemy> {
public:
    eng::Ref<eng::Object> Ray;
    eng::Ref<eng::ParticleSystem> SparkparticleSystem;
    eng::Ref<eng::Slider> ChargeSlider;
    eng::Ref<eng::Animator> RayAnimator;  // the beam's, taken from Ray
    eng::Ref<AudioManager> myAudiomanager;
    float laserCharge = 0;
    bool laserCharged = false;
    int numOfSparks = 0;
    float chargeRate = 1;  // added per charging step; taken away twice as fast

    static constexpr float kStep = 0.1f;
    static constexpr float kChargeSoundDelay = 0.5f;
    static constexpr int kSparks = 4;
    static constexpr float kSparkEvery = 1;
    static constexpr float kFiring = 7;
    static constexpr float kStopping = 0.6f;
    static constexpr float kRest = 3;

    // Starts the cycle.
    void StartRayLoop();
    void FireLaser();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    eng::Sequence ChargeLaserOverTime();
    eng::Sequence ChargeLaserSFXDelay();
    eng::Sequence LaserSparks();
    eng::Sequence LaserTimer(float time);
    eng::Sequence DechargeLaser();
    eng::Sequence TimeBetweenFires(float time);

    float chargeMin() const;
    float chargeMax() const;
    void play(std::string_view sound);
};

}  // namespace game
