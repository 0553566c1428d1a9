/*
 * Makes one shopping visit the way a player would, tapping controls in the open store and checking
 * what the taps changed. shopInTheStore() first watches the coin offer, so that its coins can be
 * spent, then tries one purchase of the wanted kind. The helpers work on the live stats object and
 * note the old values before tapping. A purchase that can't be made is skipped, leaving its count
 * at zero.
 */
#include "support/game/store_visit.hpp"

#include "engine/core/world.hpp"
#include "game/core/power.hpp"
#include "game/state/game_stats.hpp"
#include "game/store/shop.hpp"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

namespace {

constexpr const char* kUpgrades = "UI/Store/Pages/Upgrades";
constexpr const char* kOffers = "UI/Store/Pages/Powers/Offers/";

}  // namespace

StorePurchases& StorePurchases::operator+=(const StorePurchases& o) {
    hearts += o.hearts;
    lightMana += o.lightMana;
    darkMana += o.darkMana;
    lightPowers += o.lightPowers;
    darkPowers += o.darkPowers;
    return *this;
}

namespace {

// The coin offer beside the settings, once a visit: watched and collected.
void watchTheCoinOffer(GameWorld& game, game::GameStats& stats) {
    game.tap("UI/Store/Reward Offer");
    eng::Object* watch = game.world->findByPath("UI/Reward Offer/Watch");
    // A failure here leaves only this helper; the visit still goes on to its purchase.
    ASSERT_TRUE(watch && watch->activeInHierarchy()) << "the coin offer opens";
    const float coins = stats.coins;
    game.tap("UI/Reward Offer/Watch");
    game.tap("UI/Reward Collect/Collect");
    EXPECT_GT(stats.coins, coins) << "the coin offer pays";
    const auto saved = game.savedRecord();
    EXPECT_TRUE(saved && saved->Coins == stats.coins) << "and is saved at once";
}

void buyHearts(GameWorld& game, game::Shop& shop, game::GameStats& stats, StorePurchases& bought) {
    // Having the most hearts or too few coins is no failure: nothing is tapped and the count stays
    // as it was.
    if (stats.numOfHearts >= game::Shop::kMaxHearts || shop.heartCost > stats.coins) return;
    // Coins and price are copied before the tap, so the check below holds even if the purchase
    // changes the shop's price.
    const float coins = stats.coins, price = shop.heartCost;
    const int hearts = stats.numOfHearts;
    game.tap(std::string(kUpgrades) + "/Health/Plus Health");
    EXPECT_EQ(stats.numOfHearts, hearts + game::Shop::kHeartsPerPurchase);
    EXPECT_FLOAT_EQ(stats.coins, coins - price);
    // Hearts are saved at once, filled.
    const auto saved = game.savedRecord();
    EXPECT_TRUE(saved && saved->MaxHearts == stats.numOfHearts && saved->CurrentHearts == stats.numOfHearts);
    ++bought.hearts;
}

void buyMana(GameWorld& game, game::Shop& shop, game::GameStats& stats, StorePurchases& bought) {
    // Raises the smaller capacity, and light on a tie: with dark at 3 and light at 5, dark is
    // bought.
    const bool dark = stats.totalDarkMana < stats.totalLightMana;
    const float price = dark ? shop.darkManaCost : shop.lightManaCost;
    if (price > stats.coins) return;
    const float coins = stats.coins;
    // A reference to the live number, so the check after the tap sees the new capacity, while
    // before keeps the old one.
    int& capacity = dark ? stats.totalDarkMana : stats.totalLightMana;
    const int before = capacity;
    game.tap(std::string(kUpgrades) + (dark ? "/Mana/Dark/Plus Mana" : "/Mana/Light/Plus Mana"));
    EXPECT_EQ(capacity, before + game::Shop::kManaPerPurchase);
    EXPECT_FLOAT_EQ(stats.coins, coins - price);
    ++(dark ? bought.darkMana : bought.lightMana);
}

void buyPower(GameWorld& game, game::Shop& shop, game::GameStats& stats, StorePurchases& bought) {
    game.tap("UI/Store/Tabs/Powers Tab/Button");
    game.run(1.0);
    const game::Power* chosen = nullptr;
    std::string offer;
    // The two lists are matched by index, so the loop stops at the end of the shorter one.
    for (size_t i = 0; i < shop.PowersInStore.size() && i < shop.PowersInStorePower.size(); ++i) {
        const game::Power* p = shop.PowersInStorePower[i];
        eng::Object* o = shop.PowersInStore[i].get();
        if (!p || !o || static_cast<float>(shop.powerPrice(*p)) > stats.coins) continue;
        // Keeps the power with the highest Cost among those whose price can be paid, the first one
        // on a tie. If costs of 60, 90 and 120 are also the prices, 100 coins choose the 90.
        if (!chosen || p->Cost > chosen->Cost) {
            chosen = p;
            offer = o->name;
        }
    }
    if (!chosen) return;
    // The offer's object name decides which saved power and which count are checked; a name that
    // doesn't start with Dark is taken as light. The same name completes the path tapped below.
    const bool dark = offer.starts_with("Dark");
    const float coins = stats.coins, price = static_cast<float>(shop.powerPrice(*chosen));
    game.tap(kOffers + offer);
    // Gives the store time to react to the chosen offer before Buy is tapped.
    game.run(0.4);
    game.tap("UI/Store/Pages/Powers/Display/Buy");
    game.run(0.4);
    EXPECT_EQ(dark ? stats.savedDarkPowerID : stats.savedLightPowerID, chosen->id) << offer;
    EXPECT_FLOAT_EQ(stats.coins, coins - price) << offer;
    ++(dark ? bought.darkPowers : bought.lightPowers);
}

}  // namespace

StorePurchases shopInTheStore(GameWorld& game, Purchase wanted) {
    StorePurchases bought;
    auto* shop = game.world->findComponent<game::Shop>();
    game::GameStats* stats = game::GameStats::stats.get();
    // ASSERT can't be used in a function that returns a value, so the failure is recorded here and
    // the next line returns the empty counts.
    EXPECT_TRUE(shop && stats);
    if (!shop || !stats) return bought;
    watchTheCoinOffer(game, *stats);
    switch (wanted) {
        case Purchase::Hearts: buyHearts(game, *shop, *stats, bought); break;
        case Purchase::Mana: buyMana(game, *shop, *stats, bought); break;
        case Purchase::Power: buyPower(game, *shop, *stats, bought); break;
    }
    return bought;
}

}  // namespace testing_support
