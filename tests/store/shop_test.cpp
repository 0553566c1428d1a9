// The store between stages as a player meets it: the runes at arrival, the weighted offers of each side,
// the purchases and their prices, what each purchase saves, the boss reward, and the detail panel that
// takes the touches meant for the grid below it.

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/core/world.hpp"
#include "game/flow/game_manager.hpp"
#include "game/state/game_stats.hpp"
#include "game/store/boss_rewards.hpp"
#include "game/store/shop.hpp"
#include "game/store/store_tab_change.hpp"
#include "store/store_fixture.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::GameStats;
using storetest::StoreFixture;
using storetest::testPowers;

// One row of the table: save changes the prepared state before the store opens, and play acts on
// the open store and checks it. Both take what they need as arguments, since the rows are built
// before any fixture exists.
struct ShopCase {
    const char* name;
    std::function<void(GameStats&)> save;
    std::function<void(StoreFixture&, GameStats&)> play;
};

// Every row runs as a test of its own with a fresh fixture, so no purchase carries over to the
// next row.
class ShopAndPanels : public StoreFixture, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopAndPanels, AsAPlayerSeesThem) {
    const ShopCase& c = GetParam();
    // The case's changes come after the common state, so a row names only what differs: coins set
    // to 99 there replace the 500 set by afterStage.
    GameStats& s = openStore([&](GameStats& st) {
        afterStage(st, 1, 1);
        c.save(st);
    });
    c.play(*this, s);
}

// PowersInStore holds the offer objects and PowersInStorePower the powers drawn for them, matched
// by index. Empty slots are skipped, and the side is told by how the offer's name begins. The set
// folds duplicates together, so two ids in it prove two different powers.
std::set<int> offeredIds(game::Shop& shop, std::string_view side) {
    std::set<int> ids;
    for (size_t i = 0; i < shop.PowersInStore.size(); ++i)
        if (shop.PowersInStore[i] && shop.PowersInStore[i]->name.starts_with(side)) ids.insert(shop.PowersInStorePower[i]->id);
    return ids;
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
const ShopCase kShopCases[] = {
    {"MerchantHalvesTheFirstPowerThenFullPrices", [](GameStats& s) { s.Rune1 = game::Rune::MerchandRune; },
     [](StoreFixture& f, GameStats& s) {
         f.showPowers();
         EXPECT_TRUE(s.MerchantRune);
         // Half of 75 is 37.5, and the label shows the whole part.
         EXPECT_EQ(f.text("UI/Store/Pages/Powers/Offers/Light Offer 1/Price"), "37");
         f.openOffer("Light Offer 1");
         f.buy();
         // A power is charged the whole 37, not 37.5, leaving 463. The heart in the next case is
         // charged the exact half.
         EXPECT_EQ(s.coins, 500 - 37);
         EXPECT_FALSE(s.MerchantRune);
         // The labels are read a frame after the purchase, once the spent rune is reflected in
         // them.
         f.frames(1);
         EXPECT_EQ(f.text("UI/Store/Pages/Powers/Offers/Dark Offer 1/Price"), "75");
         f.openOffer("Dark Offer 1");
         f.buy();
         // Both prices together: 500 - 37 - 75 leaves 388.
         EXPECT_EQ(s.coins, 500 - 37 - 75);
     }},
    {"MerchantHalvesTheFirstHeartExactlyAndItsLabelShowsTheFloor", [](GameStats& s) { s.Rune2 = game::Rune::MerchandRune; },
     [](StoreFixture& f, GameStats& s) {
         EXPECT_EQ(f.text(storetest::kHeartPrice), "37");  // 75 halved
         f.tap(storetest::kHeartButton);
         // The charge keeps the fraction its label drops, leaving 462.5 coins.
         EXPECT_EQ(s.coins, 500 - 37.5f);
         EXPECT_EQ(s.numOfHearts, 10);
         f.frames(1);
         // The rune is spent, so this is the full price of the next pair, which at ten hearts is
         // 100 instead of 75.
         EXPECT_EQ(f.text(storetest::kHeartPrice), "100");
     }},
    {"GreedMultipliesTheCoinsOnArrival",
     [](GameStats& s) {
         s.Rune1 = game::Rune::GreedRune;
         s.coins = 99;
     },
     [](StoreFixture& f, GameStats& s) {
         // The bonus lands as a whole number, 99 becoming 123. State, label and file are compared
         // because the bonus has to be saved on arrival, before anything is bought.
         EXPECT_EQ(s.coins, 123);
         EXPECT_EQ(f.text("UI/Store/Coins/Counter/Amount"), "123");
         EXPECT_EQ(f.savedFile()->Coins, 123);
     }},
    {"AContinuedStoreGetsNoRuneBonus",
     [](GameStats& s) {
         s.Rune1 = game::Rune::GreedRune;
         s.Rune2 = game::Rune::MerchandRune;
         s.coins = 99;
         // This flag alone separates a continued store from a new arrival. Both runes are set so
         // that either bonus being given again would show.
         s.LoadingSavedLevel = true;
     },
     [](StoreFixture&, GameStats& s) {
         EXPECT_EQ(s.coins, 99);
         EXPECT_FALSE(s.MerchantRune);
         EXPECT_FALSE(s.LoadingSavedLevel) << "the next arrival is a new one";
     }},
    {"EachSideOffersTwoDifferentPowersNeverTheOneItCarries",
     [](GameStats& s) {
         s.UnlockedPowers = {&testPowers().at(1, 0), &testPowers().at(1, 1), &testPowers().at(1, 2)};
         s.powerLight = &testPowers().at(1, 0);
         s.powerDark = &testPowers().at(1, 1);
     },
     [](StoreFixture& f, GameStats&) {
         // Three powers are unlocked and each side holds back its own, so exactly two remain for
         // two offers and the result doesn't depend on the random draws. Light carries 100 and
         // gets 101 and 102; Dark carries 101 and gets 100 and 102.
         EXPECT_EQ(offeredIds(f.shop(), "Light"), (std::set<int>{101, 102}));
         EXPECT_EQ(offeredIds(f.shop(), "Dark"), (std::set<int>{100, 102}));
     }},
    {"NoEntryMatchesTheFirstStoreOfABoughtLevelEmptyTiersWeighNothing",
     [](GameStats& s) {
         // Level 1 has no store before its first stage: the authored weights (80 for tier 1) serve,
         // and tier 1 has nothing to offer.
         s.LevelCount = 0;
         // Only tier 2 is stocked, so any draw that still honoured tier 1's weight would find
         // nothing to offer.
         s.UnlockedPowers = {&testPowers().at(2, 0), &testPowers().at(2, 1), &testPowers().at(2, 2)};
     },
     [](StoreFixture& f, GameStats&) {
         game::Shop& shop = f.shop();
         // The empty tier's weight is cleared in the shop's own table, which leaves its share out
         // of the roll.
         EXPECT_EQ(shop.table[0], 0);
         ASSERT_EQ(shop.PowersInStorePower.size(), 4u);
         for (const game::Power* p : shop.PowersInStorePower) EXPECT_EQ(p->Rarity, 2);
     }},
    {"AllTiersEmptyNoOfferAndNoCrash", [](GameStats& s) { s.UnlockedPowers.clear(); },
     [](StoreFixture& f, GameStats&) {
         // With every tier empty the total weight is 0, so there is nothing to roll for. The tab
         // must still open, and the offer's path then finds no object.
         EXPECT_TRUE(f.shop().PowersInStore.empty());
         EXPECT_EQ(f.shop().TotalWeight, 0);
         f.showPowers();
         EXPECT_EQ(f.offer("Light Offer 1"), nullptr);
     }},
    {"AtSixteenHeartsOneMorePairThenTheButtonIsInert", [](GameStats& s) { s.numOfHearts = 16; },
     [](StoreFixture& f, GameStats& s) {
         f.tap(storetest::kHeartButton);
         EXPECT_EQ(s.numOfHearts, 18);
         // Taken after the last allowed pair, so the comparison below shows that the second tap
         // neither adds hearts nor charges for them.
         const float coins = s.coins;
         f.frames(1);
         EXPECT_EQ(f.text(storetest::kHeartPrice), "---");
         f.tap(storetest::kHeartButton);
         EXPECT_EQ(s.numOfHearts, 18);
         EXPECT_EQ(s.coins, coins);
     }},
    {"MoneySpentGrowsPast2000OnceThenStops", [](GameStats& s) { s.MoneySpent = 1990; },
     [](StoreFixture& f, GameStats& s) {
         f.showPowers();
         f.openOffer("Light Offer 1");
         f.buy();
         // 1990 + 75 passes 2000 and is still counted in full.
         EXPECT_EQ(s.MoneySpent, 2065);
         f.tap("UI/Store/Tabs/Upgrades Tab/Button");
         f.frames(45);
         f.tap(storetest::kHeartButton);
         f.tap(storetest::kLightMana);
         // The heart and the mana are bought with the counter already above 2000, so it stays at
         // 2065.
         EXPECT_EQ(s.MoneySpent, 2065);
     }},
    {"ADiscountedHeartAddsNothingOnceMoneySpentReaches1000",
     [](GameStats& s) {
         s.Rune1 = game::Rune::MerchandRune;
         s.MoneySpent = 1000;
     },
     [](StoreFixture& f, GameStats& s) {
         f.tap(storetest::kHeartButton);
         // The coins show that the purchase went through, so the unchanged counter below is not
         // just the result of a refused tap.
         EXPECT_EQ(s.coins, 500 - 37.5f);
         EXPECT_EQ(s.MoneySpent, 1000);
     }},
    {"TheLevel3BossPaysOnceAndTheContinuedStoreHidesIt",
     [](GameStats& s) {
         s.LevelIndicator = 3;
         s.LevelCount = 3;
         s.crystals = 7;
         s.BossRewardCollected = false;
     },
     [](StoreFixture& f, GameStats& s) {
         ASSERT_TRUE(f.shown(storetest::kBossReward));
         EXPECT_EQ(f.text("UI/Boss Reward/Coins/Amount"), "125");
         EXPECT_EQ(f.text("UI/Boss Reward/Crystals/Amount"), "15");
         game::BossRewards* rewards = f.liveWorld().findComponent<game::BossRewards>();
         ASSERT_NE(rewards, nullptr);
         // The first collection is called directly and the second comes through the button while
         // the panel is on its way out. Paying twice would give 750 coins and 37 crystals.
         rewards->Collect();
         f.tap("UI/Boss Reward/Collect");  // the second tap, as the panel hides
         EXPECT_EQ(s.coins, 500 + 125);
         EXPECT_EQ(s.crystals, 7 + 15);
         EXPECT_FALSE(f.shown(storetest::kBossReward));
         // The file must already hold the reward, or leaving from here would lose it: 500 + 125
         // coins and 7 + 15 crystals.
         EXPECT_EQ(f.savedFile()->Coins, 625);
         EXPECT_EQ(f.savedFile()->Crystals, 22);
         // The run left for the main menu and continued into this store.
         s.LoadingSavedLevel = true;
         // The store is loaded again with the same level and stage, so only the collected reward
         // and the continued run can keep the panel hidden.
         f.liveWorld().scenes().loadNow("Store");
         f.frames(2);
         EXPECT_FALSE(f.shown(storetest::kBossReward));
         EXPECT_EQ(s.coins, 625);
     }},
    {"AnOrdinaryStageHasNoBossReward", [](GameStats& s) { s.LevelCount = 2; },
     [](StoreFixture& f, GameStats&) { EXPECT_FALSE(f.shown(storetest::kBossReward)); }},
};

// Without this name generator the cases would be listed by index instead of by name.
INSTANTIATE_TEST_SUITE_P(Store, ShopAndPanels, ::testing::ValuesIn(kShopCases),
                         [](const auto& info) { return std::string(info.param.name); });

class StorePurchases : public StoreFixture {};

// The saved file is read between the purchases, because the state in memory changes at once in
// either case and would not show when the save happens.
TEST_F(StorePurchases, AHeartSavesAtOnceWhilePowersAndManaWaitForLeaving) {
    GameStats& s = openStore([](GameStats& st) { afterStage(st, 1, 1); });
    showPowers();
    openOffer("Dark Offer 1");
    buy();
    tap("UI/Store/Tabs/Upgrades Tab/Button");
    frames(45);
    tap(storetest::kLightMana);
    ASSERT_TRUE(savedFile().has_value());
    // The state in memory has already paid for both; the file still holds the coins the run
    // arrived with.
    EXPECT_EQ(savedFile()->Coins, 500) << "a power and mana are not saved when bought";
    EXPECT_EQ(savedFile()->Manalight, 30);

    tap(storetest::kHeartButton);
    EXPECT_EQ(savedFile()->MaxHearts, 10) << "a heart is";
    // The heart's save carries the coins as they stand, so the earlier power (75) and mana (40)
    // are in it too: 500 - 75 - 40 - 75 is 310.
    EXPECT_EQ(savedFile()->Coins, 500 - 75 - 40 - 75);

    // Kept before leaving, for comparison with what the Continue button writes to the file.
    const int darkId = s.powerDark->id;
    tap("UI/Store/Continue");
    ASSERT_TRUE(savedFile().has_value());
    EXPECT_EQ(savedFile()->SavedDarkPowerID, darkId);
    EXPECT_EQ(savedFile()->Manalight, 40);
}

// These steps use touch, which sends a finger to a point on the screen and lets the UI decide what
// it hits. That is what lets the panel cover the offers below it.
TEST_F(StorePurchases, TheDetailPanelTakesTheGridsTouchesSoOneBuyBuysOnePower) {
    GameStats& s = openStore([](GameStats& st) { afterStage(st, 1, 1); });
    showPowers();
    touch("UI/Store/Pages/Powers/Offers/Light Offer 1");
    ASSERT_TRUE(shown(storetest::kDisplay));
    // The slots run light, light, dark, dark: index 0 is Light Offer 1 and index 3, used at the
    // end, is Dark Offer 2.
    const game::Power* first = shop().PowersInStorePower[0];
    EXPECT_EQ(text(std::string(storetest::kDisplay) + "/Facts/Name"), first->name);
    // Where the other light offer lies under the panel.
    touch("UI/Store/Pages/Powers/Offers/Light Offer 2");
    // The panel still names the first power, so the touch stopped at the panel and didn't open the
    // offer under it.
    EXPECT_EQ(text(std::string(storetest::kDisplay) + "/Facts/Name"), first->name);

    touch(std::string(storetest::kDisplay) + "/Buy");
    // One price is gone, not two. If the second offer had been opened as well, this Buy could have
    // paid for both.
    EXPECT_EQ(s.coins, 500 - 75);
    EXPECT_EQ(s.powerLight, first);
    EXPECT_FALSE(shown(storetest::kDisplay));
    EXPECT_TRUE(shown("UI/Store/Pages/Powers/Offers/Light Offer 1/Sold Out"));
    EXPECT_FALSE(shown("UI/Store/Pages/Powers/Offers/Light Offer 2/Sold Out"));
    EXPECT_FALSE(offer("Light Offer 1")->get<eng::Button>()->interactable);
    touch("UI/Store/Pages/Powers/Offers/Light Offer 1");
    EXPECT_FALSE(shown(storetest::kDisplay)) << "a sold offer opens nothing";

    // Back detaches the purchase it was opened for: Buy after reopening buys the new one only.
    touch("UI/Store/Pages/Powers/Offers/Dark Offer 1");
    touch(std::string(storetest::kDisplay) + "/Back");
    touch("UI/Store/Pages/Powers/Offers/Dark Offer 2");
    touch(std::string(storetest::kDisplay) + "/Buy");
    // Two purchases in all, 75 each. A purchase still attached from before Back would make it
    // three and leave 275.
    EXPECT_EQ(s.coins, 500 - 150);
    EXPECT_EQ(s.powerDark, shop().PowersInStorePower[3]);
}

TEST_F(StorePurchases, TooFewCoinsShowTheNoticeAndChangeNothing) {
    GameStats& s = openStore([](GameStats& st) {
        afterStage(st, 1, 1);
        // One coin below the price of 75, the closest amount that must be refused.
        st.coins = 74;
    });
    showPowers();
    openOffer("Light Offer 1");
    // Noted before the attempt, so the refusal can be shown to leave the carried power alone.
    const game::Power* carried = s.powerLight;
    buy();
    // Long enough for the notice to fade in past half; the 120 frames further down let it fade out
    // completely.
    frames(20);
    auto* notice = liveWorld().findByPath("UI/Not Enough Coins")->get<eng::CanvasGroup>();
    EXPECT_GT(notice->alpha, 0.5f);
    EXPECT_EQ(s.coins, 74);
    EXPECT_EQ(s.powerLight, carried);
    EXPECT_TRUE(shown(storetest::kDisplay)) << "the panel stays open";
    frames(120);
    EXPECT_EQ(notice->alpha, 0);
    EXPECT_EQ(text("UI/Not Enough Coins/Text"), "Not Enough Coins");
}

TEST_F(StorePurchases, TheDrawsLogTheirWeightsAndTiers) {
    // The capture starts before the store opens, because the draws are made and logged on arrival.
    testing_support::LogCapture log;
    openStore([](GameStats& st) {
        afterStage(st, 1, 1);
        st.UnlockedPowers = {&testPowers().at(1, 1), &testPowers().at(1, 2)};
    });
    // Level 1, stage 1 weighs tier 1 at 80 and tier 2 at 20; only tier 1 has anything.
    EXPECT_EQ(log.count("Light wight: 80"), 2u);
    // Two offers on each of two sides make four draws. Each side's second draw still weighs 80,
    // since one of the two tier 1 powers is left for it.
    EXPECT_EQ(log.count("awarded tier 1"), 4u);
    // The second draw of a side finds the first one's power gone; the carried one was never there.
    EXPECT_EQ(log.count("Dark wight: 80"), 2u);

    // A table longer than the four tiers whose roll falls past them.
    log.clear();
    game::Shop& extra = liveWorld().create("Extra Shop").add<game::Shop>();
    // The whole weight sits in the fifth entry. It still counts in the total of 10, so every roll
    // lands beyond the four tiers, logs the error and makes no offer.
    extra.table = {0, 0, 0, 0, 10};
    // Stage 0 matches no per-level table, so the table set by hand stays in use.
    stats().LevelCount = 0;
    frames(1);
    EXPECT_EQ(log.count("Light wight: 10"), 2u);
    EXPECT_EQ(log.count("Power loot table  Error"), 4u);
    EXPECT_TRUE(extra.PowersInStore.empty());
}

TEST_F(StorePurchases, TheLastMatchingTableWins) {
    openStore([](GameStats& st) { afterStage(st, 2, 2); });
    // Started after the store has made its own draws, so only those of the extra shop are counted.
    testing_support::LogCapture log;
    game::Shop& extra = liveWorld().create("Extra Shop").add<game::Shop>();
    // The first and third entries both match level 2, stage 2, and point to tiers 1 and 2. The
    // other two differ in just the stage or just the level, so matching on one number alone would
    // pick tier 3 or 4.
    extra.TablesPerLevelList = {{2, 2, {100, 0, 0, 0}}, {2, 1, {0, 0, 100, 0}}, {2, 2, {0, 100, 0, 0}}, {3, 2, {0, 0, 0, 100}}};
    frames(1);
    EXPECT_EQ(log.count("awarded tier 2"), 4u);
    EXPECT_EQ(log.count("Light wight: 100"), 2u);
}

TEST_F(StorePurchases, AStageThatEndedDuringAPauseOpensTheStoreUnpaused) {
    openWithSave("Level 1 (Library)", [](GameStats& st) { afterStage(st, 1, 1); });
    // The flag is static and outlives the scene, so the pause has to be lifted by the store's
    // arrival; loading another scene doesn't reset it.
    game::GameManager::GameIsPaused = true;
    liveWorld().clock().timeScale = 0;
    liveWorld().scenes().loadNow("Store");
    frames(1);
    EXPECT_FALSE(game::GameManager::GameIsPaused);
    EXPECT_EQ(liveWorld().clock().timeScale, 1);
    // The tab slides on game time: it would never arrive in a frozen store.
    showPowers();
    EXPECT_TRUE(shown("UI/Store/Pages/Powers"));
    tap("UI/Store/Continue");
    ASSERT_TRUE(runUntilScene("Level 1 (Library)"));
    // A few frames into the stage, so that anything run at its start that touched the time scale
    // would show.
    frames(10);
    EXPECT_EQ(liveWorld().clock().timeScale, 1) << "the next stage runs";
}

TEST_F(StorePurchases, ASaveOutsideEveryTableOpensAWorkingStore) {
    testing_support::LogCapture log;
    GameStats& s = openStore([](GameStats& st) {
        // Level 9, stage 7, together with an unknown language and no carried powers: each must
        // fall back without stopping the others.
        afterStage(st, 9, 7);
        st.LanguageSelect = 5;
        st.powerLight = nullptr;
        st.powerDark = nullptr;
    });
    frames(2);
    // No table of its own: the authored weights serve; no power carried: none is held back.
    EXPECT_EQ(shop().PowersInStore.size(), 4u);
    EXPECT_FALSE(shown(storetest::kBossReward));
    EXPECT_EQ(text("UI/Store/Pages/Upgrades/Health/Title"), "Current health");
    // The log is counted after more frames have run, so the message must come once and not be
    // repeated each frame.
    EXPECT_EQ(log.count("LanguageManagerStore: language 5 is not one of the game's (0 English, 1 Spanish, 2 French); the labels stay as they are"), 1u);
    // Asks for the details of a light power that isn't there. The heart bought next shows that the
    // store still answers.
    tap("UI/Store/Pages/Upgrades/Powers/Light Rarity/Power");
    tap(storetest::kHeartButton);
    EXPECT_EQ(s.numOfHearts, 10);
}

TEST_F(StorePurchases, TheTabsChangeOnlyToTheOtherTab) {
    openStore([](GameStats& st) { afterStage(st, 1, 1); });
    auto* tabs = liveWorld().findComponent<game::StoreTabChange>();
    ASSERT_NE(tabs, nullptr);
    // A tap on the tab already open must start no slide. The same is tried on the other side by
    // calling showPowers twice.
    tap("UI/Store/Tabs/Upgrades Tab/Button");
    frames(45);
    EXPECT_TRUE(shown("UI/Store/Pages/Upgrades")) << "the store opens on the upgrades";
    EXPECT_FALSE(tabs->powers);
    showPowers();
    showPowers();
    EXPECT_TRUE(tabs->powers);
    EXPECT_TRUE(shown("UI/Store/Pages/Powers"));
    EXPECT_FALSE(shown("UI/Store/Pages/Upgrades"));
    tap("UI/Store/Tabs/Upgrades Tab/Button");
    frames(45);
    EXPECT_TRUE(shown("UI/Store/Pages/Upgrades"));
    EXPECT_FALSE(shown("UI/Store/Pages/Powers"));
}

}  // namespace
