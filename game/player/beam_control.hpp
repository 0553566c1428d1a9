#pragma once
// The hold control of one power side. While a finger holds it the character casts that side's beam;
// released, it ends the beam only when the beam is its own side's. With a laser on both sides the idle
// control would otherwise end the held beam every frame, and the bars would refill under it.
//
// Authoring: on the power's HUD object beside Lightpower or Darkpower, linked to the character and to
// the side's HoldButton; it listens to the control from its first activation.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class character;
class HoldButton;

class BeamControl : public eng::Component {
public:
    eng::Ref<character> Cha;
    eng::Ref<HoldButton> holdbutton;
    bool light = true;  // the light side's control (the dark side's otherwise)

    // Every frame a finger holds the control.
    void Held();
    // Every frame none does.
    void Released();

    void onCreate() override;
};

}  // namespace game
