#pragma once
// The details of one weapon family in the crystal store: its four tiers with their pictures, damage,
// mana and descriptions, a lock over each tier not yet bought, and the button that buys the next level.
// Names and descriptions are written in English or Spanish; in French they keep what they showed.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <array>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class PowerMEnu;

class PowerMenuDescription : public eng::Component {
public:
    eng::Ref<eng::Text> PowerName;
    std::array<eng::Ref<eng::Image>, 4> PowerImageTier{};   // PowerImageTier1 to PowerImageTier4
    std::array<eng::Ref<eng::Text>, 4> DamageTier{};        // DamageTier1 to DamageTier4
    std::array<eng::Ref<eng::Text>, 4> ManaTier{};          // ManaTier1 to ManaTier4
    std::array<eng::Ref<eng::Text>, 4> DescriptionTier{};   // DescriptionTier1 to DescriptionTier4
    std::array<eng::Ref<eng::Object>, 4> LockedTier{};      // LockedTier1 to LockedTier4
    eng::Ref<eng::Text> Cost;
    float CrystalCost = 0;
    int selectedPowerID = 1;
    eng::Ref<eng::Button> UpgradeButton;
    eng::Ref<eng::Object> ButtonCrystalText;
    eng::Ref<eng::Object> buttonCrystalImage;
    eng::Ref<eng::Object> UpgradeText;
    eng::Ref<eng::Object> MaxLevelText;
    eng::Ref<PowerMEnu> PowerMenu;

    void onStart() override;

    // The weapon buttons of the store, 1 to 5.
    void SelectPowerToUpgrade(int PowerID);
    void BuyPowerUpgrade();

private:
    int level() const;
    void refreshPrice();
    void refreshLocks();
};

}  // namespace game
