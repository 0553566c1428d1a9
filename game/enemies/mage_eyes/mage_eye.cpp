/*
 * An eye follows its target's height for a random time, locks, charges and fires its beam. The
 * hand-out starts that sequence, and the late update does the tracking until AttackMode stops it.
 * Leaving is a separate sequence begun by StartDespawn, which ends by starting the spawner's timer
 * and switching the eye off.
 */
#include "game/enemies/mage_eyes/mage_eye.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/mage_eyes/mage_eye_laser.hpp"
#include "game/enemies/mage_eyes/names.hpp"
#include "game/enemies/mage_eyes/tracking.hpp"
#include "game/spawning/hand_eye_spawner.hpp"

namespace game {

void MageEye::onCreate() {
    if (!laserAudioSource) laserAudioSource = gameObject().get<eng::AudioSource>();
    // The pool hands the eye out before its first start, and that hand-out already tracks and attacks.
    link();
}

// Fills only empty links, so repeating it is harmless and a target or spawner not found earlier
// gets another try.
void MageEye::link() {
    if (!animator) animator = gameObject().getInChildren<eng::Animator>(true);
    if (!target) target = world().findWithTag(tags::kPlayer);
    if (!mySpawner) mySpawner = world().findComponent<HandEyeSpawner>();
}

void MageEye::onStart() { link(); }

void MageEye::OnObjectSpawn() {
    link();
    AttackMode = false;
    if (eng::Animator* a = animator.get()) a->startOver();
    // A reused eye may still have its beam on from its last attack.
    if (eng::Object* beam = EyeLaser.get()) beam->setActive(false);
    startSequence(Attack(world().random().range(kMinTracking, kMaxTracking)));
}

void MageEye::lateUpdate() {
    if (AttackMode) return;
    if (const eng::Object* t = target.get()) trackHeight(gameObject(), *t, speed * acceleration, time().deltaTime());
}

eng::Sequence MageEye::Attack(float time) {
    co_await eng::WaitSeconds{time};
    // Fixes the height before the charge, so the beam comes out where the eye stopped tracking;
    // the flag stays set until the next hand-out.
    AttackMode = true;
    co_await eng::WaitSeconds{kChargeSeconds};
    if (eng::AudioSource* s = laserAudioSource.get()) s->play();
    if (eng::Object* beam = EyeLaser.get()) {
        beam->setActive(true);
        if (auto* laser = beam->get<MageEyeLaser>()) laser->Attack();
    }
}

void MageEye::StartDespawn() { startSequence(Despawn()); }

eng::Sequence MageEye::Despawn() {
    co_await eng::WaitSeconds{kDespawnDelay};
    if (eng::Animator* a = animator.get()) a->setTrigger(mage_eye_names::kDespawnTrigger);
    co_await eng::WaitSeconds{kDespawnClipSeconds};
    if (HandEyeSpawner* spawner = mySpawner.get()) spawner->StartEnemyTimer();
    gameObject().setActive(false);
}

}  // namespace game
