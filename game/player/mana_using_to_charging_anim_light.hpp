#pragma once
// The light mana drop of the HUD: shown as in use while the light bar pays for casts (the mirrored world).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class character;

class ManaUsingToChargingAnimLight : public eng::Component {
public:
    eng::Ref<character> Cha;
    eng::Ref<eng::Animator> animator;  // has the flag "ManaIsUsing"

    void onStart() override;
    void update() override;
};

}  // namespace game
