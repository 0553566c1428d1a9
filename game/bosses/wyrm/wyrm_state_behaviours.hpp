#pragma once
// The behaviours of the Wyrm's animation states: where it comes back in (spawn), how long it waits
// and which move it makes (idle), and what each attack state marks on entry.

#include "engine/animation/state_behaviour.hpp"
#include "engine/core/ref.hpp"

#include <string_view>

namespace game {

class BossWyrm;
class character;

// Spawn: back on the character's side, turned over in the mirrored world.
class WyrmSpawn : public eng::StateBehaviour {
public:
    static constexpr float kLowerHeight = -5.16f, kUpperHeight = 5.16f;

    eng::Ref<character> Cha;
    eng::Ref<BossWyrm> wyrm;

    void onStateEnter(eng::Animator& animator) override;
};

// Idle: counts down to the next move, and orders a change of element or side when one is due.
class WyrmIdle : public eng::StateBehaviour {
public:
    eng::Ref<BossWyrm> wyrm;
    float timeToAttack = 0;
    int attackType = 0;  // 1..100, drawn at each entry
    bool isAttacking = false;
    eng::Ref<character> Cha;

    // The trigger of the move an element makes for a drawn attackType, given the flags "Ice" (the
    // formation stands) and "Thunder" (a rift stands); empty when the element has no moves.
    static std::string_view attackFor(int element, int attackType, bool iceFlag, bool thunderFlag);

    void onStateEnter(eng::Animator& animator) override;
    void onStateUpdate(eng::Animator& animator) override;

private:
    void chooseAttack(eng::Animator& animator);
};

class WyrmShoot : public eng::StateBehaviour {
public:
    void onStateEnter(eng::Animator& animator) override;
};

// Breath: in ice it is the last move before the element changes.
class WyrmRay : public eng::StateBehaviour {
public:
    eng::Ref<BossWyrm> wyrm;

    void onStateEnter(eng::Animator& animator) override;
    void onStateExit(eng::Animator& animator) override;
};

// Rift: the ice formation in ice, the electric rift in electric.
class WyrmRift : public eng::StateBehaviour {
public:
    eng::Ref<BossWyrm> wyrm;

    void onStateEnter(eng::Animator& animator) override;
};

}  // namespace game
