#pragma once
// The HUD button of the light power: tap or hold by the power's id, castable only in the
// normal world (it then draws in front of the dark one).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Button;
}

namespace game {

class character;
class HoldButton;

class Lightpower : public eng::Component {
public:
    eng::Ref<character> Cha;
    eng::Ref<eng::Button> button;       // its click casts character.LightPower
    eng::Ref<HoldButton> holdbutton;    // runs character.LightPowerHold while held

    void onStart() override;
    void update() override;
};

}  // namespace game
