#pragma once
// The HUD button of the dark power: tap or hold by the power's id, castable only in the
// mirrored world (it then draws in front of the light one).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Button;
}

namespace game {

class character;
class HoldButton;

class Darkpower : public eng::Component {
public:
    eng::Ref<character> Cha;
    eng::Ref<eng::Button> button;       // its click casts character.DarkPower
    eng::Ref<HoldButton> holdbutton;    // runs character.DarkPowerHold while held

    void onStart() override;
    void update() override;
};

}  // namespace game
