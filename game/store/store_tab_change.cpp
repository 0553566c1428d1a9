/*
 * Switches the store between its two panels, with the flag powers deciding whether a tap does
 * anything. A tap on the other tab fires the animation, slides both markers and starts a wait, and
 * the panels change only when that wait ends. The flag turns at once, so a second tap on the same
 * tab during the wait is ignored.
 */
#include "game/store/store_tab_change.hpp"

#include "engine/animation/animator.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void StoreTabChange::onStart() { animator_ = gameObject().get<eng::Animator>(); }

void StoreTabChange::PowerTabChange() {
    if (powers) return;
    if (animator_) animator_->setTrigger("DisplayChange");
    slideMarkers(kMarkerLowered, kMarkerRaised);
    startSequence(WaitForPowerChange());
    powers = true;
}

void StoreTabChange::upgradeTabChange() {
    if (!powers) return;
    if (animator_) animator_->setTrigger("DisplayChange");
    slideMarkers(kMarkerRaised, kMarkerLowered);
    startSequence(WaitForUpgradeChange());
    powers = false;
}

void StoreTabChange::slideMarkers(float powerHeight, float upgradesHeight) {
    for (auto [marker, height] : {std::pair{PowerArrow.get(), powerHeight}, std::pair{UpgradesArrow.get(), upgradesHeight}}) {
        if (!marker) continue;
        // A slide left over from the previous change is ended first, or two tweens would move the
        // same marker's height.
        eng::tween::kill(*marker);
        eng::tween::moveLocal(*marker, eng::Axis::Y, height, kMarkerSlide).ease(eng::Ease::InOutExpo);
    }
}

eng::Sequence StoreTabChange::WaitForPowerChange() {
    co_await eng::WaitSeconds{kPanelSwapDelay};
    if (Powers) Powers->setActive(true);
    if (Upgrades) Upgrades->setActive(false);
}

eng::Sequence StoreTabChange::WaitForUpgradeChange() {
    co_await eng::WaitSeconds{kPanelSwapDelay};
    if (Powers) Powers->setActive(false);
    if (Upgrades) Upgrades->setActive(true);
}

}  // namespace game
