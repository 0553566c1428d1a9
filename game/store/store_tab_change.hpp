#pragma once
// The store's tab bar: powers and upgrades. A change fires the display's "DisplayChange" animation,
// slides the two markers and swaps the panels once the animation has covered them.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Animator;
}

namespace game {

class StoreTabChange : public eng::Component {
public:
    static constexpr float kMarkerRaised = -2;
    static constexpr float kMarkerLowered = -36;
    static constexpr float kMarkerSlide = 0.5f;
    static constexpr float kPanelSwapDelay = 0.6f;

    eng::Ref<eng::Object> Powers;
    eng::Ref<eng::Object> Upgrades;
    eng::Ref<eng::Object> PowerArrow;
    eng::Ref<eng::Object> UpgradesArrow;
    // True once the powers tab has been chosen, until the upgrades tab is chosen again.
    bool powers = false;

    void onStart() override;
    void PowerTabChange();
    void upgradeTabChange();

private:
    void slideMarkers(float powerHeight, float upgradesHeight);
    eng::Sequence WaitForPowerChange();
    eng::Sequence WaitForUpgradeChange();
    eng::Ref<eng::Animator> animator_;
};

}  // namespace game
