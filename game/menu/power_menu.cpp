/*
 * Runs the crystal store on top of GameStats, which holds the crystals, the item flags and the
 * weapon levels. The purchase methods change only that state; update reads it back every frame and
 * redraws the sold-out signs, tier markers and prices, so a purchase needs no display code of its
 * own. onStart must first bring the saved levels into range and find the notice's canvas group.
 * The page methods are separate from the purchases and only slide holders to fixed positions.
 */
#include "game/menu/power_menu.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/core/show.hpp"
#include "game/localisation/label_table.hpp"
#include "game/state/game_stats.hpp"

#include <algorithm>

namespace game {

namespace {

struct WeaponRow {
    const char* english;
    const char* spanish;
    // Indexed by the level held now, so entry 0 is the price of reaching level 1.
    std::array<float, 4> prices;  // of levels 1, 2, 3 and 4
};

// By weapon id - 1. The names are the ones the upgrade details have always shown.
constexpr WeaponRow kWeapons[kUpgradeWeapons] = {
    {"Carrot Missle", "Misil Zanahoria", {10, 25, 40, 80}},
    {"Ear Shield", "Escudo Oreja", {10, 25, 40, 80}},
    {"Kick Refelct", "Patada Reflectiva", {15, 30, 50, 100}},
    {"Radish Missle", "Misil Rábano", {15, 30, 50, 100}},
    {"Magic Laser", "Rayo Láser", {100, 150, 200, 300}},
};

bool isWeapon(int id) { return id >= 1 && id <= kUpgradeWeapons; }

// Cuts the fraction off, so 12.9 shows as 12.
std::string whole(float value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

float weaponLevelPrice(int weaponId, int level) {
    if (!isWeapon(weaponId)) return 0;
    const auto& prices = kWeapons[weaponId - 1].prices;
    // For weapon 1, level 0 gives 10 and level 3 gives 80; level 4 is clamped to index 3 and gives
    // 80 again, which keeps the read inside the array.
    return prices[static_cast<size_t>(std::clamp(level, 0, kMaxWeaponLevel - 1))];
}

// The pointer leads into stats itself, so writing through it changes the saved state. Callers that
// dereference it unchecked must pass an id from 1 to 5.
int* weaponLevel(GameStats& stats, int weaponId) {
    switch (static_cast<UpgradeWeapon>(weaponId)) {
        case UpgradeWeapon::CarrotMissle: return &stats.CarrotMissleLevel;
        case UpgradeWeapon::EarShield: return &stats.EarDefenceLevel;
        case UpgradeWeapon::KickReflect: return &stats.KickReflectLevel;
        case UpgradeWeapon::RadishMissle: return &stats.RadishMissleLevel;
        case UpgradeWeapon::MagicLaser: return &stats.MagicLaserLevel;
    }
    return nullptr;
}

const char* weaponName(int weaponId, int language) {
    if (!isWeapon(weaponId)) return "";
    // Every language but Spanish reads the English name.
    return language == kSpanish ? kWeapons[weaponId - 1].spanish : kWeapons[weaponId - 1].english;
}

void restoreSavedTiers(GameStats& stats, const UpgradeTiers& tiers) {
    for (int id = 1; id <= kUpgradeWeapons; ++id) {
        int& level = *weaponLevel(stats, id);
        // A saved 7 becomes 4 and a saved -1 becomes 0. All levels are corrected before stats is
        // handed to restoreUnlockedTiers.
        const int kept = std::clamp(level, 0, kMaxWeaponLevel);
        if (kept != level) {
            eng::log::warn(std::string("PowerMEnu: saved level ") + std::to_string(level) + " of " +
                           kWeapons[id - 1].english + " is no weapon level; it counts as " + std::to_string(kept));
        }
        level = kept;
    }
    restoreUnlockedTiers(stats, tiers);
}

float PowerMEnu::itemPrice(int itemId) const {
    switch (itemId) {
        case 1: return CoinTicketCost;
        case 2: return PortalBoostCost;
        case 3: return FenixFeatherCost;
        case 4: return ExtraHeartsCost;
        case 5: return ManaJarCost;
        default: return 0;
    }
}

UpgradeTiers PowerMEnu::upgradeTiers() const {
    // Filled by position, with radish before kick, unlike the weapon ids where kick is 3 and
    // radish 4. The members share one type, so a swapped pair would still compile.
    return {CarrotMissleTiers, EarShieldTiers, RadishMissleTiers, KickReflectTiers, MagicLaserTiers};
}

const PowerTiers* PowerMEnu::tiersOf(int weaponId) const {
    switch (static_cast<UpgradeWeapon>(weaponId)) {
        case UpgradeWeapon::CarrotMissle: return &CarrotMissleTiers;
        case UpgradeWeapon::EarShield: return &EarShieldTiers;
        case UpgradeWeapon::KickReflect: return &KickReflectTiers;
        case UpgradeWeapon::RadishMissle: return &RadishMissleTiers;
        case UpgradeWeapon::MagicLaser: return &MagicLaserTiers;
    }
    return nullptr;
}

void PowerMEnu::onStart() {
    // The bought tiers are not saved: every visit of the menu adds back what the saved levels unlock,
    // so a continued run after a restart can be offered them again.
    if (GameStats* stats = GameStats::stats.get())
        restoreSavedTiers(*stats, upgradeTiers());
    else
        eng::log::warn("PowerMEnu: no GameStats, the bought tiers stay locked");
    setText(CoinTicket, whole(CoinTicketCost));
    setText(PortalBoost, whole(PortalBoostCost));
    setText(FenixFeather, whole(FenixFeatherCost));
    setText(ExtraHearts, whole(ExtraHeartsCost));
    setText(ManaJar, whole(ManaJarCost));
    // Looked up once and kept; without it NotEnoughCrystals only logs.
    if (notEnoughCrystals) NoCrystalsCanvasG = notEnoughCrystals->get<eng::CanvasGroup>();
    if (!NoCrystalsCanvasG) eng::log::warn("PowerMEnu: the not-enough-crystals notice has no canvas group");
    // Fills the markers and prices now instead of leaving them as they were until the next frame.
    update();
}

void PowerMEnu::update() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    show(CoinTicketSoldOut, stats->CoinTicket);
    show(PortalBoostSoldOut, stats->PortalBoost);
    show(FenixFeatherSoldOut, stats->fenixFeather);
    show(ExtraHeartsSoldOut, stats->ExtraHearts);
    show(ManaJarSoldOut, stats->ManaJar);

    // Ties each weapon id to its widgets. The price member is a reference, so the loop below
    // writes straight into the public cost fields; the ids must match UpgradeWeapon.
    const struct {
        int id;
        const std::array<eng::Ref<eng::Object>, 4>& markers;
        float& price;
        const eng::Ref<eng::Text>& label;
    } weapons[] = {
        {1, CarrotMissleTierUI, CarrotMissleCrystalCost, CarrotMissleCostText},
        {2, EarShieldTierUI, EarShieldCrystalCost, EarShieldCostText},
        {3, KickReflectTierUI, KickReflectCrystalCost, KickReflectCostText},
        {4, RadishMissleTierUI, RadishtMissleCrystalCost, RadishMissleCostText},
        {5, MagicLaserTierUI, MagicLaserCrystalCost, MagicLaserCostText},
    };
    for (const auto& w : weapons) {
        int& level = *weaponLevel(*stats, w.id);
        if (level > kMaxWeaponLevel - 1) level = kMaxWeaponLevel;
        // Markers fill up from the first: level 2 shows markers 0 and 1 and hides 2 and 3.
        for (int k = 0; k < 4; ++k) show(w.markers[static_cast<size_t>(k)], level > k);
        w.price = weaponLevelPrice(w.id, level);
        if (w.label) {
            const std::string text = level >= kMaxWeaponLevel ? "Max" : whole(w.price);
            if (w.label->text != text) w.label->text = text;
        }
    }
}

void PowerMEnu::BuyItem(float ItemID) {
    GameStats* stats = GameStats::stats.get();
    // The id arrives as a float and is truncated, so it is range-checked as an int before it
    // indexes the table below.
    const int id = static_cast<int>(ItemID);
    if (!stats || id < 1 || id > kRunItems) {
        eng::log::warn("PowerMEnu.BuyItem: no run item " + std::to_string(id));
        return;
    }
    // In the same id order as itemPrice; a mismatch would charge for one item and hand over
    // another.
    bool* owned[] = {&stats->CoinTicket, &stats->PortalBoost, &stats->fenixFeather, &stats->ExtraHearts, &stats->ManaJar};
    bool& flag = *owned[id - 1];
    const float price = itemPrice(id);
    if (price <= stats->crystals && !flag) {
        stats->crystals -= price;
        // flag refers to the GameStats field, so this marks the item as owned and the next update
        // shows it as sold out.
        flag = true;
        stats->SaveStats();
    } else if (price > stats->crystals) {
        NotEnoughCrystals();
    } else {
        eng::log::info("already bought");
    }
}

void PowerMEnu::BuyPowerUpgrade(int PowerStoreID) {
    GameStats* stats = GameStats::stats.get();
    if (!stats || !isWeapon(PowerStoreID)) {
        eng::log::warn("PowerMEnu.BuyPowerUpgrade: no weapon " + std::to_string(PowerStoreID));
        return;
    }
    int& level = *weaponLevel(*stats, PowerStoreID);
    // Read before the level goes up, so it is the price of the level being bought: weapon 1 going
    // from level 1 to 2 costs 25, not 40.
    const float price = weaponLevelPrice(PowerStoreID, level);
    if (stats->crystals < price) {
        NotEnoughCrystals();
        return;
    }
    // Returns before the crystals are taken, so a weapon at the top level costs nothing.
    if (level >= kMaxWeaponLevel) return;
    ++level;
    const bool startingFirstTier = PowerStoreID == 1 || PowerStoreID == 2;
    // Level 1 of weapons 1 and 2 adds no tier here; their first addition is index 1, at level 2.
    // The other weapons add index 0 at level 1.
    const bool unlocksTier = !startingFirstTier || level >= 2;
    if (unlocksTier) {
        const Power* tier = (*tiersOf(PowerStoreID))[static_cast<size_t>(level - 1)];
        auto& unlocked = stats->UnlockedPowers;
        // Compared by address, so a tier already in the list, for example one added back by
        // onStart, is not entered twice.
        if (tier && std::find(unlocked.begin(), unlocked.end(), tier) == unlocked.end()) unlocked.push_back(tier);
    }
    stats->crystals -= price;
}

void PowerMEnu::NotEnoughCrystals() {
    if (!notEnoughCrystals || !NoCrystalsCanvasG) {
        eng::log::warn("PowerMEnu: no not-enough-crystals notice to show");
        return;
    }
    // Stops the tweens of an earlier notice; otherwise its pending fade-out would hide the new one
    // too soon.
    eng::tween::kill(*notEnoughCrystals);
    eng::tween::kill(*NoCrystalsCanvasG);
    notEnoughCrystals->setActive(true);
    eng::CanvasGroup& group = *NoCrystalsCanvasG;
    eng::tween::value(group, &group.alpha, 1, kNoticeFade);
    // The delay runs from this call, not from the end of the fade-in: full at 0.5 s, fading from 1
    // s, gone at 1.5 s.
    eng::tween::value(group, &group.alpha, 0, kNoticeFade).delay(kNoticeHold);
}

void PowerMEnu::slide(const eng::Ref<eng::Object>& page, eng::Axis axis, float to) {
    // A page left unset is skipped, so the other pages still move.
    if (!page) return;
    eng::tween::moveLocal(*page, axis, to, TransTime).ease(eng::Ease::OutExpo);
}

// Moves everything one page to the left: the menu goes to -1920 and the store comes from 1920 to
// 0. PowerMenuBack is the exact reverse.
void PowerMEnu::PowerMenu() {
    slide(BGSpriteGoup, eng::Axis::X, -kPageWidth);
    slide(MainMenuHolder, eng::Axis::X, -kPageWidth);
    slide(SkinMenuHolder, eng::Axis::X, -kPageWidth);
    slide(StoreHolder, eng::Axis::X, 0);
}

void PowerMEnu::PowerMenuBack() {
    slide(BGSpriteGoup, eng::Axis::X, 0);
    slide(MainMenuHolder, eng::Axis::X, 0);
    slide(SkinMenuHolder, eng::Axis::X, 0);
    slide(StoreHolder, eng::Axis::X, kPageWidth);
}

// The store is not moved, as PowerMenuBack already rests it one page to the right.
void PowerMEnu::SkinMenu() {
    slide(BGSpriteGoup, eng::Axis::X, kPageWidth);
    slide(MainMenuHolder, eng::Axis::X, kPageWidth);
    slide(SkinMenuHolder, eng::Axis::X, kPageWidth);
}

void PowerMEnu::GoToRuneShop() {
    // One button serves both directions, so the flag is flipped first and the branch below slides
    // to the side it now names.
    isInRuneShop = !isInRuneShop;
    startSequence(DeactivateRuneButton());
    if (isInRuneShop) {
        // The forge lies one page beyond the store, so the store moves to -1920 and the menu,
        // already there, to -3840. The background stays where PowerMenu left it.
        slide(MainMenuHolder, eng::Axis::X, -2 * kPageWidth);
        slide(SkinMenuHolder, eng::Axis::X, -2 * kPageWidth);
        slide(StoreHolder, eng::Axis::X, -kPageWidth);
        slide(seStoreTextHolder, eng::Axis::Y, kTitleHidden);
        slide(SeRunesTextHolder, eng::Axis::Y, kTitleShown);
    } else {
        slide(MainMenuHolder, eng::Axis::X, -kPageWidth);
        slide(SkinMenuHolder, eng::Axis::X, -kPageWidth);
        slide(StoreHolder, eng::Axis::X, 0);
        slide(seStoreTextHolder, eng::Axis::Y, kTitleShown);
        slide(SeRunesTextHolder, eng::Axis::Y, kTitleHidden);
    }
}

eng::Sequence PowerMEnu::DeactivateRuneButton() {
    // One slide at a time: a second tap mid-slide would send the pages back before they arrive.
    if (RuneStoreButton) RuneStoreButton->interactable = false;
    // Has to match the duration used in slide, so that the button comes back as the pages arrive.
    co_await eng::WaitSeconds{TransTime};
    if (RuneStoreButton) RuneStoreButton->interactable = true;
}

}  // namespace game
