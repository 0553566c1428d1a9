/*
 * Sells the level a run starts at, paid in the crystals of GameStats. BuyLevel pays at once or,
 * when a paid level is already held, stores the wanted id in RewriteLevelID and opens the
 * confirmation; rewriteLevelFunction then refunds and calls BuyLevel again. CrystalsSpent and
 * CoinsGiven mirror the saved purchase: onStart loads them, so a level bought in an earlier
 * session can still be refunded, and every completed change writes them back and saves.
 */
#include "game/menu/level_select.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/show.hpp"
#include "game/menu/power_menu.hpp"
#include "game/state/game_stats.hpp"

#include <string>

namespace game {

namespace {

// The row for id 3 is {2, 40, 400}: it opens once LevelReached is 3, costs 40 crystals and gives
// 400 coins.
constexpr StartLevelOffer kOffers[kStartLevels] = {
    {0, 0, 0}, {1, 20, 200}, {2, 40, 400}, {3, 80, 800}, {4, 100, 1000},
};

bool isStartLevel(int id) { return id >= 1 && id <= kStartLevels; }

}  // namespace

const StartLevelOffer& startLevelOffer(int levelID) {
    // An id outside 1 to 5 gets the first row, free and without coins, so the returned reference
    // is valid for any input.
    return kOffers[isStartLevel(levelID) ? levelID - 1 : 0];
}

void LevelSelect::onStart() {
    if (!powerMenu) powerMenu = gameObject().get<PowerMEnu>();
    GameStats* stats = GameStats::stats.get();
    if (!stats) {
        eng::log::warn("LevelSelect: no GameStats, every start level stays locked");
        return;
    }
    CrystalsSpent = stats->LevelBoughtCrystals;
    CoinsGiven = stats->LevelBoughtCoins;
    const eng::Ref<eng::Object> locks[] = {LibraryLock, DungeonLock, FrozenRoomLock, JungleLock, PortalRoomLock};
    const eng::Ref<eng::Button> buttons[] = {LibraryButton, DungeonButton, FrozenRoomButton, JungleButton, PortalRoomButton};
    // The index ties locks, buttons and kOffers together, so all three must keep the same order.
    for (int i = 0; i < kStartLevels; ++i) {
        const bool open = stats->LevelReached > kOffers[i].reachedAbove;
        if (buttons[i]) buttons[i]->interactable = open;
        show(locks[i], !open);
    }
    const int chosen = stats->leveBoughtID;
    // 0 is the state before any choice and draws no warning; showOnlyMarker(0) then hides all five
    // markers, since i + 1 is never 0.
    if (chosen != 0 && !isStartLevel(chosen))
        eng::log::warn("LevelSelect: saved start level " + std::to_string(chosen) + " is no level; no level is marked");
    showOnlyMarker(chosen);
    refreshPrices();
}

void LevelSelect::update() { refreshPrices(); }

void LevelSelect::refreshPrices() {
    const int chosen = GameStats::stats ? GameStats::stats->leveBoughtID : 0;
    // Level 1 is free and has no price label, so level k sits at index k - 2; the chosen level's
    // price is hidden.
    for (int k = 2; k <= kStartLevels; ++k) show(LevelSelectPrices[static_cast<size_t>(k - 2)], chosen != k);
    if (RefundCrystals) {
        const std::string text = std::to_string(CrystalsSpent);
        if (RefundCrystals->text != text) RefundCrystals->text = text;
    }
}

void LevelSelect::showOnlyMarker(int levelID) {
    for (int i = 0; i < kStartLevels; ++i) show(activatedLevels[static_cast<size_t>(i)], i + 1 == levelID);
}

void LevelSelect::ShowLevelInfo(int LevelID) {
    if (LevelID < 2 || LevelID > kStartLevels) return;
    if (GameStats::stats && GameStats::stats->leveBoughtID == LevelID) return;
    show(LevelInfoPopUps[static_cast<size_t>(LevelID - 2)], true);
}

void LevelSelect::BuyLevel(int levelID) {
    GameStats* stats = GameStats::stats.get();
    if (!stats || !isStartLevel(levelID)) {
        eng::log::warn("LevelSelect.BuyLevel: no start level " + std::to_string(levelID));
        return;
    }
    // Must come before the LevelBought test, or pressing the level already held would ask to
    // replace it.
    if (levelID == stats->leveBoughtID) return;
    // Nothing is charged or changed yet; the purchase waits for the confirmation.
    if (stats->LevelBought) {
        RewriteLevelID = levelID;
        show(RewriteLevelObject, true);
        return;
    }
    if (levelID == 1) {
        // The free level does not count as bought, so leaving it later needs neither a
        // confirmation nor a refund.
        stats->LevelBought = false;
        stats->leveBoughtID = 1;
        stats->LevelIndicator = 1;
        CrystalsSpent = 0;
        CoinsGiven = 0;
    } else {
        const StartLevelOffer& offer = kOffers[levelID - 1];
        // Tested before any field is written, so a purchase that cannot be paid leaves the choice
        // as it was.
        if (stats->crystals < static_cast<float>(offer.crystals)) {
            if (powerMenu) powerMenu->NotEnoughCrystals();
            return;
        }
        stats->LevelIndicator = levelID;
        stats->leveBoughtID = levelID;
        stats->LevelBought = true;
        stats->LevelBoughtCoins = offer.coins;
        stats->crystals -= static_cast<float>(offer.crystals);
        CrystalsSpent = offer.crystals;
        CoinsGiven = offer.coins;
    }
    // This saved amount is what a later session would refund.
    stats->LevelBoughtCrystals = CrystalsSpent;
    stats->LevelBoughtCoins = CoinsGiven;
    showOnlyMarker(levelID);
    stats->SaveStats();
}

void LevelSelect::rewriteLevelFunction() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    // Only a level still bought is refunded: after a re-buy that could not be paid, a second confirm
    // would otherwise hand the same crystals back again.
    if (stats->LevelBought) {
        stats->crystals += static_cast<float>(CrystalsSpent);
        stats->LevelBoughtCoins = 0;
        stats->LevelBought = false;
        // The refunded level is given up: until the new one is paid for the run starts in the Library,
        // and the markers say so rather than showing a level that is no longer bought.
        CrystalsSpent = 0;
        CoinsGiven = 0;
        stats->LevelBoughtCrystals = 0;
        stats->leveBoughtID = 1;
        stats->LevelIndicator = 1;
        showOnlyMarker(1);
        stats->SaveStats();
    }
    // LevelBought is false by now, so this call pays instead of asking again. Going from level 2
    // to level 3 with 25 crystals in hand: the refund of 20 makes 45, the price of 40 leaves 5. If
    // level 1 was asked for, the refund has already chosen it and the call returns early.
    BuyLevel(RewriteLevelID);
}

}  // namespace game
