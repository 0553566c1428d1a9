#pragma once
// The behaviours of the mage goblin's animation states: he leaves when the character has gone to the
// other world after his last attack (idle) and comes back in on its side (spawn).

#include "engine/animation/state_behaviour.hpp"
#include "engine/core/ref.hpp"

namespace game {

class MageGoblin;
class character;

class MageIdle : public eng::StateBehaviour {
public:
    eng::Ref<character> Cha;
    eng::Ref<MageGoblin> mage;

    void onStateEnter(eng::Animator& animator) override;
};

class MageSpawn : public eng::StateBehaviour {
public:
    eng::Ref<character> Cha;
    eng::Ref<MageGoblin> mage;

    void onStateEnter(eng::Animator& animator) override;
};

}  // namespace game
