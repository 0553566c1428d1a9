#pragma once
// The behaviours of the griffin's animation states: it comes back in on the character's side (spawn),
// and waits, leaves for the character's side or picks its next move (idle).

#include "engine/animation/state_behaviour.hpp"
#include "engine/core/ref.hpp"

#include <string_view>

namespace game {

class BossGriffin;
class character;

class GriffinIdle : public eng::StateBehaviour {
public:
    float timeToAttack = 0;
    int attackType = 0;  // 1..100, drawn at each entry
    bool isAttacking = false;
    eng::Ref<character> Cha;
    eng::Ref<BossGriffin> griffin;

    // The trigger a draw makes; empty when the draw must be made again (a field is up).
    static std::string_view attackFor(int attackType, bool silenceUp);

    void onStateEnter(eng::Animator& animator) override;
    void onStateUpdate(eng::Animator& animator) override;
};

class GriffinSpawn : public eng::StateBehaviour {
public:
    eng::Ref<character> Cha;
    eng::Ref<BossGriffin> griffin;

    void onStateEnter(eng::Animator& animator) override;
};

}  // namespace game
