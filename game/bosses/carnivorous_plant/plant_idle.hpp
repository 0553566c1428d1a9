#pragma once
// The carnivorous plant's idle state: after a short breath it picks one of its three moves, the poison
// cloud about a third of the time, the bite a third, the storm of leaves the rest.

#include "engine/animation/state_behaviour.hpp"

#include <string_view>

namespace game {

class PlantIdle : public eng::StateBehaviour {
public:
    float timeToAttack = 0;
    int attackType = 0;  // 1..100, drawn at each entry
    bool isAttacking = false;

    struct Move {
        std::string_view sound;
        std::string_view trigger;
    };
    // The move a drawn attackType makes.
    static Move moveFor(int attackType);

    void onStateEnter(eng::Animator& animator) override;
    void onStateUpdate(eng::Animator& animator) override;
};

}  // namespace game
