#pragma once
// The level's whole-screen control: while a finger holds it the character rises, otherwise it sinks.
// It sits under the HUD, so the power and pause buttons keep the fingers that press them.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Selectable;
}

namespace game {

class character;

class RiseHoldControl : public eng::Component {
public:
    eng::Ref<character> cha;
    eng::Ref<eng::Selectable> area;  // the control on this object when left empty

    void onStart() override;
    void update() override;
};

}  // namespace game
