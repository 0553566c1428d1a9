/*
 * Runs an endless cycle of charging, sparking, firing, discharging and resting. Each stage is a
 * sequence that starts the next as its last act, and TimeBetweenFires closes the ring by charging
 * again. The stages share laserCharge, laserCharged and numOfSparks, which DechargeLaser must
 * leave cleared for the next round, while update only copies the charge to the slider.
 */
#include "game/enemies/rays/ray_enemy.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/rays/names.hpp"
#include "game/core/audio_manager.hpp"

namespace game {

void RayEnemy::onCreate() {
    if (eng::Animator* a = gameObject().get<eng::Animator>())
        a->registerEvent(ray_names::kStartRayLoopEvent, *this, [this] { StartRayLoop(); });
}

void RayEnemy::onStart() {
    numOfSparks = 0;
    laserCharge = 0;
    if (eng::Slider* s = ChargeSlider.get()) s->setValue(0);
    if (eng::Object* beam = Ray.get()) RayAnimator = beam->get<eng::Animator>();
    myAudiomanager = world().findComponent<AudioManager>();
}

void RayEnemy::update() {
    if (eng::Slider* s = ChargeSlider.get()) s->setValue(laserCharge);
}

// The slider's range sets the limits of the charge; without a slider the cycle still runs, between
// 0 and 1.
float RayEnemy::chargeMin() const { return ChargeSlider ? ChargeSlider->minValue() : 0.0f; }
float RayEnemy::chargeMax() const { return ChargeSlider ? ChargeSlider->maxValue() : 1.0f; }

void RayEnemy::play(std::string_view sound) {
    if (AudioManager* audio = myAudiomanager.get()) audio->Play(sound);
}

// Meant to be called once per emitter: the cycle renews itself, and a second call would run
// another chain on the same charge and spark count.
void RayEnemy::StartRayLoop() { startSequence(ChargeLaserOverTime()); }

eng::Sequence RayEnemy::ChargeLaserOverTime() {
    // The sound's delay runs in a sequence of its own, so it does not hold up the charging.
    startSequence(ChargeLaserSFXDelay());
    while (!laserCharged) {
        co_await eng::WaitSeconds{kStep};
        // With a chargeRate of 0.25 and a maximum of 1, the charge is full after four steps.
        laserCharge += chargeRate;
        if (laserCharge >= chargeMax()) laserCharged = true;
    }
    startSequence(LaserSparks());
}

eng::Sequence RayEnemy::ChargeLaserSFXDelay() {
    co_await eng::WaitSeconds{kChargeSoundDelay};
    play(ray_names::kChargeSound);
}

eng::Sequence RayEnemy::LaserSparks() {
    while (numOfSparks < kSparks) {
        co_await eng::WaitSeconds{kSparkEvery};
        numOfSparks += 1;
        play(ray_names::kSparkSound);
        if (eng::ParticleSystem* sparks = SparkparticleSystem.get()) sparks->play();
    }
    FireLaser();
}

void RayEnemy::FireLaser() {
    // The beam is switched on before the timer starts and stays on through the stopping clip,
    // since LaserTimer switches it off only after the second wait.
    if (eng::Object* beam = Ray.get()) beam->setActive(true);
    startSequence(LaserTimer(kFiring));
}

eng::Sequence RayEnemy::LaserTimer(float time) {
    play(ray_names::kLaserStartSound);
    play(ray_names::kLaserLoopSound);
    co_await eng::WaitSeconds{time};
    if (eng::Animator* a = RayAnimator.get()) a->setTrigger(ray_names::kStopRayTrigger);
    if (AudioManager* audio = myAudiomanager.get()) audio->Stop(ray_names::kLaserLoopSound);
    co_await eng::WaitSeconds{kStopping};
    if (eng::Object* beam = Ray.get()) beam->setActive(false);
    startSequence(DechargeLaser());
}

eng::Sequence RayEnemy::DechargeLaser() {
    while (laserCharged) {
        // Drains at twice the charging rate: from 1 with a chargeRate of 0.25 it takes two steps,
        // 0.5 and 0.
        laserCharge -= 2 * chargeRate;
        co_await eng::WaitSeconds{kStep};
        if (laserCharge <= chargeMin()) laserCharged = false;
    }
    // A spark count left at its limit would make the next round fire without sparks. The charge is
    // reset too, as it can overshoot: at a rate of 0.4 it fills to 1.2 and drains to 0.4, then
    // -0.4.
    numOfSparks = 0;
    laserCharge = 0;
    startSequence(TimeBetweenFires(kRest));
}

eng::Sequence RayEnemy::TimeBetweenFires(float time) {
    co_await eng::WaitSeconds{time};
    startSequence(ChargeLaserOverTime());
}

}  // namespace game
