#pragma once
// The power HUD turns over while the character is inside a rift: the powers it casts are about to trade
// places.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Animator;
}

namespace game {

class character;

class PowerChangeAnimation : public eng::Component {
public:
    eng::Ref<character> Cha;
    // Its graph has the flag "PowerChange".
    eng::Ref<eng::Animator> animator;

    void onStart() override;
    void update() override;
};

}  // namespace game
