#pragma once
// Attached to the floating state of the character's animation graph: entering it ends the tap-cast lock.

#include "engine/animation/state_behaviour.hpp"
#include "engine/core/ref.hpp"

namespace game {

class character;

class CharacterFloat : public eng::StateBehaviour {
public:
    void onStateEnter(eng::Animator& animator) override;

private:
    eng::Ref<character> cha_;
};

}  // namespace game
