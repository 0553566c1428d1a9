/*
 * Shows one weapon family of the crystal store and passes its upgrades on to the store. A
 * selection fixes selectedPowerID first, and the level, the price, the locks and the tier texts
 * are then derived from that id. The level itself lives in GameStats and is read afresh for each
 * refresh, so this component holds no copy that could go stale. A purchase runs through PowerMenu,
 * after which price and locks are redrawn from whatever level the stats then hold.
 */
#include "game/menu/power_menu_description.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/show.hpp"
#include "game/localisation/label_table.hpp"
#include "game/menu/power_menu.hpp"
#include "game/state/game_stats.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {

// Damage per hit with one decimal when it has one: the laser's ticks are small.
std::string number(float value) {
    // Rounds to tenths first, so 2.04 becomes 2 and prints as "2", while 2.46 becomes 2.5.
    // std::to_string gives "2.500000", and the cut keeps the point and one digit: "2.5".
    const float tenths = std::round(value * 10) / 10;
    if (tenths == std::floor(tenths)) return std::to_string(static_cast<long long>(tenths));
    std::string s = std::to_string(tenths);
    return s.substr(0, s.find('.') + 2);
}

}  // namespace

void PowerMenuDescription::onStart() {
    if (!UpgradeButton) {
        eng::log::warn("PowerMenuDescription: no upgrade button");
        return;
    }
    // The listener keeps a Ref rather than a bare this, and tests it before each call.
    eng::Ref<PowerMenuDescription> self(this);
    UpgradeButton->onClick.addListener([self] {
        if (self) self->BuyPowerUpgrade();
    });
}

// Level 0 stands for nothing bought, and also for missing stats or an id that weaponLevel has no
// entry for.
int PowerMenuDescription::level() const {
    GameStats* stats = GameStats::stats.get();
    int* l = stats ? weaponLevel(*stats, selectedPowerID) : nullptr;
    return l ? *l : 0;
}

void PowerMenuDescription::SelectPowerToUpgrade(int PowerID) {
    GameStats* stats = GameStats::stats.get();
    if (!stats || PowerID < 1 || PowerID > kUpgradeWeapons) {
        eng::log::warn("PowerMenuDescription: no weapon " + std::to_string(PowerID));
        return;
    }
    // The power records carry English and Spanish; French shows the English, as the French tables do
    // wherever they have no text of their own (keeping the last text would name another weapon).
    const int language = stats->LanguageSelect;
    const bool named = isGameLanguage(language);
    if (PowerName && named) PowerName->text = weaponName(PowerID, language);
    // Must be set before the calls below: level() and refreshPrice() both read selectedPowerID. A
    // rejected id has returned by now and leaves the former selection in place.
    selectedPowerID = PowerID;
    CrystalCost = weaponLevelPrice(PowerID, level());
    refreshPrice();
    refreshLocks();
    const PowerTiers* tiers = PowerMenu ? PowerMenu->tiersOf(PowerID) : nullptr;
    if (!tiers) {
        eng::log::warn("PowerMenuDescription: no crystal store to read the tiers from");
        return;
    }
    for (size_t k = 0; k < 4; ++k) {
        const Power* tier = (*tiers)[k];
        // A missing tier keeps its old widgets; the other tiers are still filled in.
        if (!tier) continue;
        if (PowerImageTier[k] && !tier->iconLight.empty()) PowerImageTier[k]->sprite = "sprites/" + tier->iconLight + ".svg";
        if (DamageTier[k]) DamageTier[k]->text = number(tier->Damage);
        if (ManaTier[k]) ManaTier[k]->text = number(tier->mana);
        if (DescriptionTier[k] && named)
            DescriptionTier[k]->text = language == kSpanish ? tier->Español_Description : tier->description;
    }
}

void PowerMenuDescription::refreshPrice() {
    const int l = level();
    if (Cost) Cost->text = std::to_string(static_cast<long long>(weaponLevelPrice(selectedPowerID, l)));
    // At kMaxWeaponLevel the price, its icon and the captions give way to MaxLevelText.
    const bool more = l < kMaxWeaponLevel;
    show(ButtonCrystalText, more);
    show(buttonCrystalImage, more);
    show(UpgradeText, more);
    if (Cost) Cost->gameObject().setActive(more);
    show(MaxLevelText, !more);
    // At the top there is nothing to buy: a tap would only say the crystals are short.
    if (UpgradeButton) UpgradeButton->interactable = more;
    eng::log::info("upgradeButtonPressed");
}

void PowerMenuDescription::refreshLocks() {
    const int l = level();
    // Tier k is open from level k on: at level 2 the locks of tiers 1 and 2 go and those of 3 and
    // 4 show.
    for (int k = 1; k <= 4; ++k) show(LockedTier[static_cast<size_t>(k - 1)], l < k);
}

void PowerMenuDescription::BuyPowerUpgrade() {
    if (!PowerMenu) {
        eng::log::warn("PowerMenuDescription: no crystal store to buy from");
        return;
    }
    PowerMenu->BuyPowerUpgrade(selectedPowerID);
    // The store's call gives no result here, so the price is worked out again from the stored
    // level, whether or not it went up.
    CrystalCost = weaponLevelPrice(selectedPowerID, level());
    refreshPrice();
    refreshLocks();
}

}  // namespace game
