#pragma once
// The dark mana drop of the HUD: shown as in use while the dark bar pays for casts (the normal world).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class character;

class ManaUsingToChargingAnimDark : public eng::Component {
public:
    eng::Ref<character> Cha;
    eng::Ref<eng::Animator> animator;  // has the flag "ManaIsUsing"

    void onStart() override;
    void update() override;
};

}  // namespace game
