#pragma once
// The behaviours of the Yeti's animation states: it leaves when the character has gone to the other
// world after its last volley (idle) and comes back in on the character's side (spawn).

#include "engine/animation/state_behaviour.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Yeti;
class character;

class YetiIdle : public eng::StateBehaviour {
public:
    eng::Ref<character> Cha;
    eng::Ref<Yeti> yeti;

    void onStateEnter(eng::Animator& animator) override;
};

class YetiSpawn : public eng::StateBehaviour {
public:
    eng::Ref<character> Cha;
    eng::Ref<Yeti> yeti;

    void onStateEnter(eng::Animator& animator) override;
};

}  // namespace game
