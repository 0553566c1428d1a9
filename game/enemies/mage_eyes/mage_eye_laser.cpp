/*
 * Runs one shot of the beam as a single timed sequence. Attack rewinds the animator and starts
 * Laser, which plays the sound, waits, triggers the fade, waits again, switches the object off and
 * calls back to the eye. The particles start from the animation clip's event instead, while the
 * sequence stops them.
 */
#include "game/enemies/mage_eyes/mage_eye_laser.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/mage_eyes/mage_eye.hpp"
#include "game/enemies/mage_eyes/names.hpp"

namespace game {

void MageEyeLaser::onCreate() {
    if (!animator) animator = gameObject().get<eng::Animator>();
    if (!LaserCollider) LaserCollider = gameObject().get<eng::BoxCollider2D>();
    if (eng::Animator* a = animator.get())
        a->registerEvent(mage_eye_names::kPlayParticlesEvent, *this, [this] { PlayParticles(); });
}

void MageEyeLaser::Attack() {
    if (eng::Animator* a = animator.get()) a->startOver();
    startSequence(Laser());
}

void MageEyeLaser::PlayParticles() {
    if (eng::ParticleSystem* p = LaserParticles.get()) p->play();
}

eng::Sequence MageEyeLaser::Laser() {
    eyeIsFiring = true;
    if (eng::AudioSource* s = myAudioSource.get()) s->play();
    // A draw of 3 means 3 s of firing and then 1 s of fading, so the eye hears back about 4 s
    // after Attack.
    co_await eng::WaitSeconds{world().random().range(kMinFiring, kMaxFiring)};
    if (eng::AudioSource* s = myAudioSource.get()) s->stop();
    if (eng::ParticleSystem* p = LaserParticles.get()) p->stop();
    if (eng::Animator* a = animator.get()) a->setTrigger(mage_eye_names::kDespawnTrigger);
    co_await eng::WaitSeconds{kFadeSeconds};
    eyeIsFiring = false;
    // Switching its own object off ends this sequence at its next wait; the eye's leave, started on
    // the eye itself, goes on.
    gameObject().setActive(false);
    if (MageEye* eye = myMageEye.get()) eye->StartDespawn();
}

}  // namespace game
