#pragma once
// The eye's beam: it fires for 2 to 4 s, fades for a second, switches itself off and tells its eye to
// leave. It hurts the character through its collider like any enemy shot.
//
// Authoring: a child of the eye, inactive, tagged as an enemy shot with its box collider, its Animator
// (trigger "Despawn"; the firing clip calls "PlayParticles"), the beam sound's AudioSource, its
// particles and `myMageEye`.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
}  // namespace eng

namespace game {

class MageEye;

class MageEyeLaser : public eng::Cloneable<MageEyeLaser> {
public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::BoxCollider2D> LaserCollider;
    bool eyeIsFiring = false;
    eng::Ref<MageEye> myMageEye;
    eng::Ref<eng::AudioSource> myAudioSource;
    eng::Ref<eng::ParticleSystem> LaserParticles;

    static constexpr float kMinFiring = 2, kMaxFiring = 4;
    static constexpr float kFadeSeconds = 1;

    // Called by the eye: starts the beam.
    void Attack();
    // --- animation event ---
    void PlayParticles();

    void onCreate() override;

private:
    eng::Sequence Laser();
};

}  // namespace game
