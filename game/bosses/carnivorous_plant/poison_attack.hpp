#pragma once
// The carnivorous plant's poison cloud: its particles cost the character a heart where they touch it,
// unless its `hit` is set or it is still in the window after its last hit. A cloud told "End" stops breathing out and drifts away.
//
// Authoring: on the cloud object (inactive until the plant's poison clip), with its ParticleSystem and
// an Animator whose "End" clip calls "FadeCloud".

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class ParticleSystem;
class Object;
}  // namespace eng

namespace game {

class PoisonAttack : public eng::Component {
public:
    eng::Ref<eng::ParticleSystem> part;

    // What a touch costs: one heart, a white flash, marked as a hit.
    void onParticleTouch(eng::Object& touched);
    // --- animation event of the cloud's end clip ---
    void FadeCloud();

    // The plant is made ready before its fight: the cloud's touches are set up then, so its particles
    // make their room for them ahead of the first plume.
    void prepare() override;
    void onCreate() override;
    void onEnable() override;
    void update() override;

private:
    void take();
};

}  // namespace game
