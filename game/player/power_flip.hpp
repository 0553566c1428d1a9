#pragma once
// A power button that hands over to the other world's button at a rift: while the character is inside
// the rift it creates that world's button once, under the power HUD, and the old one leaves by its own
// animation (PowerOut). The level HUD keeps its two fixed buttons and needs none of this.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <string_view>

namespace eng {
class Button;
}

namespace game {

class character;
class ManaHandle;

inline constexpr std::string_view kPowerDarkPrefab = "Prefabs/Power Dark";
inline constexpr std::string_view kPowerLightPrefab = "Prefabs/Power Light";
inline constexpr std::string_view kPowerHudTag = "UIpower";

class PowerFlip : public eng::Component {
public:
    eng::Ref<character> Cha;
    eng::Ref<ManaHandle> ManaController;
    eng::Ref<eng::Button> button;

    void onStart() override;
    void update() override;

    void SpawnDarkPower();
    void SpawnLightPower();
    // The button's leaving animation calls it at its end.
    void PowerOut();

private:
    void spawn(std::string_view prefab, bool dark);
    // One new button a passage: the character stays inside a rift for several frames.
    bool spawnedThisPassage_ = false;
};

}  // namespace game
