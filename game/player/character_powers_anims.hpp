#pragma once
// Attached to the cast states of the character's animation graph: leaving one ends the tap-cast lock,
// so the next tap cast can start once the cast animation has played.

#include "engine/animation/state_behaviour.hpp"
#include "engine/core/ref.hpp"

namespace game {

class character;

class CharacterPowersAnims : public eng::StateBehaviour {
public:
    void onStateExit(eng::Animator& animator) override;

private:
    eng::Ref<character> cha_;
};

}  // namespace game
