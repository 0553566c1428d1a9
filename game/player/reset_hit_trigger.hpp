#pragma once
// On the character's hit state: the "GotHit" trigger is cleared every frame the state plays, so a second
// hit during the flinch starts no second flinch.

#include "engine/animation/animator.hpp"
#include "engine/animation/state_behaviour.hpp"

namespace game {

class ResetHitTrigger : public eng::StateBehaviour {
public:
    void onStateUpdate(eng::Animator& animator) override { animator.resetTrigger("GotHit"); }
};

}  // namespace game
