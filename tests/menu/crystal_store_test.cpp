// The crystal store as the main menu builds it: run items, weapon levels with the tiers they unlock
// for the store between stages, the starting level with its refund, the notice and the sliding pages.

#include "menu/menu_fixture.hpp"

#include "content/powers/upgrade_tier_records.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/menu/level_select.hpp"
#include "game/menu/power_menu.hpp"
#include "game/menu/power_menu_description.hpp"
#include "engine/platform/device_clock.hpp"
#include "game/state/save_date.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// These tests open the menu over a prepared game state and act on it either by calling the menu's
// components directly or by tapping controls by path. They then compare up to three views of the
// result: the live stats, the save read back from storage, and what the widgets show. The live
// stats are a reference, so a test can change the crystals halfway through and the next purchase
// works with the new balance. A direct call passes no time, while a tap also runs 0.8 seconds of
// game time, which matters wherever a save, fade or slide is being timed.
class CrystalStore : public menutest::MainMenu {
protected:
    game::PowerMEnu& store() { return only<game::PowerMEnu>(); }
    game::LevelSelect& levels() { return only<game::LevelSelect>(); }
    // Counts by pointer and keeps duplicates visible: a tier added twice gives 2, which a plain
    // lookup would report as present.
    int count(const game::Power* p) {
        const auto& list = stats().UnlockedPowers;
        return static_cast<int>(std::count(list.begin(), list.end(), p));
    }
    const game::PowerTiers& carrot() { return content::upgradeTierRecords().CarrotMissleTiers; }
    // The path must name an existing object with a RectTransform, since neither lookup is checked
    // here.
    float x(const char* path) { return world->findByPath(path)->get<eng::RectTransform>()->anchoredPosition().x; }
    std::string text(const char* path) { return component<eng::Text>(path).text; }
};

}  // namespace

TEST_F(CrystalStore, ACarrotLevelCostsItsPriceAndOnlyTheSecondLevelAddsATier) {
    // Ten crystals are exactly the first carrot level's price, so the balance must end at 0.
    open([](game::GameStats& s) { s.crystals = 10; });
    store().BuyPowerUpgrade(1);
    EXPECT_EQ(stats().crystals, 0);
    EXPECT_EQ(stats().CarrotMissleLevel, 1);
    // Index 0 is already unlocked as the starting tier. Buying level 1 must neither add it a
    // second time nor open a later one.
    for (const game::Power* tier : carrot()) EXPECT_EQ(count(tier), tier == carrot()[0] ? 1 : 0);

    // Written straight into the live stats to pay for level 2, which unlocks index 1 and leaves
    // index 2 for level 3.
    stats().crystals = 25;
    store().BuyPowerUpgrade(1);
    EXPECT_EQ(stats().CarrotMissleLevel, 2);
    EXPECT_EQ(count(carrot()[1]), 1);
    EXPECT_EQ(count(carrot()[2]), 0);
}

TEST_F(CrystalStore, AWeaponLevelWaitsForTheMenusNextSaveWithinASecond) {
    open([](game::GameStats& s) { s.crystals = 100; });
    // The level costs 15, so 100 crystals become the 85 expected in the save below. The direct
    // call lets the save be read before any further frame has run.
    store().BuyPowerUpgrade(3);
    EXPECT_EQ(saved().KickReflectLevel, 0);
    // Slightly more than a second, so that the menu's periodic save is sure to fall inside it.
    run(1.1);
    EXPECT_EQ(saved().KickReflectLevel, 1);
    EXPECT_EQ(saved().Crystals, 85);
}

TEST_F(CrystalStore, EnteringTheMenuAgainAndAgainRestoresEachBoughtTierOnce) {
    open([](game::GameStats& s) {
        // Carrot level 3 stands for indexes 1 and 2 on top of the starting tier at index 0. The
        // laser has no starting tier, so its level 2 stands for indexes 0 and 1.
        s.CarrotMissleLevel = 3;
        s.MagicLaserLevel = 2;
    });
    // With the load inside open, the menu is entered three times over the same stats. A restore
    // that appended without looking would leave counts above 1.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(world->scenes().loadNow("Main Menu"));
        world->frame(kFrame);
    }
    const game::UpgradeTiers& t = content::upgradeTierRecords();
    EXPECT_EQ(count(t.CarrotMissleTiers[0]), 1);  // the starting tier, from the authored base
    EXPECT_EQ(count(t.CarrotMissleTiers[1]), 1);
    EXPECT_EQ(count(t.CarrotMissleTiers[2]), 1);
    EXPECT_EQ(count(t.CarrotMissleTiers[3]), 0);
    EXPECT_EQ(count(t.MagicLaserTiers[0]), 1);
    EXPECT_EQ(count(t.MagicLaserTiers[1]), 1);
    EXPECT_EQ(count(t.MagicLaserTiers[2]), 0);
}

TEST_F(CrystalStore, TheLastLevelShowsMaxAndTheDetailsHideThePrice) {
    struct Case {
        int level;
        const char* label;
        bool priceShown;
    };
    // Level 3 is the last one that can still be upgraded and level 4 is the top, so the pair
    // checks both sides of the limit.
    for (const Case c : {Case{3, "300", true}, Case{4, "Max", false}}) {
        SCOPED_TRACE(c.level);
        open([&](game::GameStats& s) { s.MagicLaserLevel = c.level; });
        world->frame(kFrame);
        // The cost field stays at 300 even at level 4, so the label has to be chosen by the level
        // and not by the price.
        EXPECT_EQ(store().MagicLaserCrystalCost, 300);
        EXPECT_EQ(text("UI/Crystal Store/Upgrades/Weapon 5/Price/Amount"), c.label);
        tap("UI/Crystal Store/Upgrades/Weapon 5");
        EXPECT_TRUE(shown("UI/Upgrade Details"));
        EXPECT_EQ(shown("UI/Upgrade Details/Frame/Upgrade/Cost"), c.priceShown);
        EXPECT_EQ(shown("UI/Upgrade Details/Frame/Upgrade/Upgrade Text"), c.priceShown);
        EXPECT_EQ(shown("UI/Upgrade Details/Frame/Upgrade/Max Level"), !c.priceShown);
        // Tier k is locked while the level is below k: at level 3 that leaves tier 4 locked, at
        // level 4 none.
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(shown("UI/Upgrade Details/Frame/Tier " + std::to_string(k) + "/Locked"), c.level < k) << k;
    }
}

TEST_F(CrystalStore, BuyingInTheDetailsUnlocksTheNextTierOnScreen) {
    // Fifteen crystals pay for the first radish level exactly. The next one costs 30, which the
    // open details must show right after the purchase.
    open([](game::GameStats& s) { s.crystals = 15; });
    tap("UI/Crystal Store/Upgrades/Weapon 4");
    EXPECT_TRUE(shown("UI/Upgrade Details/Frame/Tier 1/Locked"));
    EXPECT_EQ(text("UI/Upgrade Details/Frame/Title"), "Radish Missle");
    tap("UI/Upgrade Details/Frame/Upgrade");
    EXPECT_EQ(stats().RadishMissleLevel, 1);
    // Unlike the carrot, the radish starts with no tier, so level 1 is what opens tier 1.
    EXPECT_FALSE(shown("UI/Upgrade Details/Frame/Tier 1/Locked"));
    EXPECT_TRUE(shown("UI/Upgrade Details/Frame/Tier 2/Locked"));
    EXPECT_EQ(text("UI/Upgrade Details/Frame/Upgrade/Cost"), "30");
    EXPECT_EQ(stats().crystals, 0);
}

TEST_F(CrystalStore, RunItemsAreBoughtOnceAndSavedAtOnce) {
    // The feather costs 60, which leaves 10 of the 70 crystals.
    open([](game::GameStats& s) { s.crystals = 70; });
    testing_support::LogCapture log;
    tap("UI/Crystal Store/Power Ups/Item 3");
    EXPECT_EQ(text("UI/Power Up Details/Frame/Title"), "phoenix Feather");
    tap("UI/Power Up Details/Frame/Buy");
    EXPECT_TRUE(stats().fenixFeather);
    EXPECT_EQ(stats().crystals, 10);
    // The live flag and the saved one have different names but must agree, along with the balance,
    // once the item is bought.
    EXPECT_TRUE(saved().fenixfetherBought);
    EXPECT_EQ(saved().Crystals, 10);
    EXPECT_TRUE(shown("UI/Crystal Store/Power Ups/Item 3/Owned"));

    // Owned: nothing is taken, a log line says why.
    stats().crystals = 100;
    // With 100 crystals the price of 60 could be paid again, so a refusal can only come from the
    // item being owned.
    tap("UI/Power Up Details/Frame/Buy");
    EXPECT_EQ(stats().crystals, 100);
    EXPECT_TRUE(log.contains("already bought"));
}

TEST_F(CrystalStore, TooFewCrystalsChangeNothingAndTheNoticeFadesInHoldsAndOut) {
    // Five crystals are less than any of the three prices asked below, so an item, a weapon level
    // and a start level are all refused by the same balance.
    open([](game::GameStats& s) { s.crystals = 5; });
    auto& notice = component<eng::CanvasGroup>("UI/Not Enough Crystals");
    store().BuyItem(2);
    store().BuyPowerUpgrade(5);
    levels().BuyLevel(2);
    EXPECT_EQ(stats().crystals, 5);
    EXPECT_FALSE(stats().PortalBoost);
    EXPECT_EQ(stats().MagicLaserLevel, 0);
    EXPECT_FALSE(stats().LevelBought);
    // The three refusals came without a frame between them and must still give one ordinary
    // notice: faded in by 0.5 seconds, held until 1.0 and gone by 1.55.
    run(0.5);
    EXPECT_NEAR(notice.alpha, 1, 1e-3);
    run(0.5);
    EXPECT_NEAR(notice.alpha, 1, 1e-3);  // held through the second second
    run(0.55);
    EXPECT_NEAR(notice.alpha, 0, 1e-3);

    // A second notice mid-fade starts over from where the first one was.
    store().NotEnoughCrystals();
    run(0.25);
    store().NotEnoughCrystals();
    // This is 1.2 seconds into the second notice but 1.45 after the first. Had the first one kept
    // its own timing, it would be almost faded out here, so an alpha above 0.5 shows that the
    // restart took effect.
    run(1.2);
    EXPECT_GT(notice.alpha, 0.5f);
    run(0.6);
    EXPECT_NEAR(notice.alpha, 0, 1e-3);
}

TEST_F(CrystalStore, TheDungeonStartIsBoughtAndReplacingItRefundsFirst) {
    // Level 3 has to be reached for the cards of levels 2 and 3 to accept taps. The 20 crystals
    // are the exact price of level 2.
    open([](game::GameStats& s) {
        s.crystals = 20;
        s.LevelReached = 3;
    });
    tap("UI/Crystal Store/Start Level/Level 2");
    ASSERT_TRUE(shown("UI/Level 2 Info"));
    tap("UI/Level 2 Info/Frame/Buy");
    EXPECT_EQ(stats().crystals, 0);
    EXPECT_EQ(stats().leveBoughtID, 2);
    EXPECT_TRUE(stats().LevelBought);
    EXPECT_EQ(stats().LevelBoughtCoins, 200);
    // The price paid is saved with the choice, because a later replacement refunds this amount.
    EXPECT_EQ(saved().LevelBoughtCrystals, 20);
    EXPECT_TRUE(shown("UI/Crystal Store/Start Level/Level 2/Chosen"));
    EXPECT_FALSE(shown("UI/Crystal Store/Start Level/Level 2/Price"));

    // Forty is the price of level 3 alone. After the refund of 20 the balance is 60, and paying 40
    // leaves 20.
    stats().crystals = 40;
    // A level is already bought, so the tap opens the replace window with its refund instead of
    // the level's info window.
    tap("UI/Crystal Store/Start Level/Level 3");
    ASSERT_TRUE(shown("UI/Rewrite Level"));
    EXPECT_EQ(text("UI/Rewrite Level/Frame/Refund/Amount"), "20");
    tap("UI/Rewrite Level/Frame/Buy");
    EXPECT_EQ(stats().crystals, 20);  // 40 + 20 back - 40
    EXPECT_EQ(stats().leveBoughtID, 3);
    EXPECT_EQ(stats().LevelBoughtCoins, 400);
    // The refund amount now follows the new level: 40, not the 20 paid for the one given back.
    EXPECT_EQ(saved().LevelBoughtCrystals, 40);
    EXPECT_TRUE(shown("UI/Crystal Store/Start Level/Level 3/Chosen"));
    EXPECT_FALSE(shown("UI/Crystal Store/Start Level/Level 2/Chosen"));
}

TEST_F(CrystalStore, AConfirmAfterAReBuyThatCouldNotBePaidRefundsNothingMore) {
    open([](game::GameStats& s) {
        s.crystals = 20;
        s.LevelReached = 5;
    });
    levels().BuyLevel(2);
    ASSERT_EQ(stats().crystals, 0);
    levels().BuyLevel(5);  // 100 crystals: asks first
    // The first confirm gives back 20 crystals, which cannot pay the 100 for level 5. The refund
    // stands and no level is bought.
    levels().rewriteLevelFunction();
    EXPECT_EQ(stats().crystals, 20);
    // A second confirm must find nothing left to refund. If the first had kept the old purchase on
    // record, the balance would rise to 40 here.
    levels().rewriteLevelFunction();
    EXPECT_EQ(stats().crystals, 20);
    EXPECT_FALSE(stats().LevelBought);
    EXPECT_EQ(saved().Crystals, 20);
    // The Dungeon was given back: the run starts in the Library, and the markers say so.
    EXPECT_EQ(stats().leveBoughtID, 1);
    EXPECT_TRUE(shown("UI/Crystal Store/Start Level/Level 1/Chosen"));
    EXPECT_FALSE(shown("UI/Crystal Store/Start Level/Level 2/Chosen"));
}

TEST_F(CrystalStore, ConfirmingTheLibraryRefundsAndMarksIt) {
    open([](game::GameStats& s) {
        s.crystals = 40;
        s.LevelReached = 3;
    });
    // Takes the whole 40 crystals, so the balance checked after the refund consists of returned
    // crystals alone.
    levels().BuyLevel(3);
    tap("UI/Crystal Store/Start Level/Level 1");
    ASSERT_TRUE(shown("UI/Rewrite Level"));
    tap("UI/Rewrite Level/Frame/Buy");
    // The first level costs nothing, so the full 40 comes back and no new price is taken.
    EXPECT_EQ(stats().crystals, 40);
    EXPECT_FALSE(stats().LevelBought);
    EXPECT_EQ(stats().leveBoughtID, 1);
    // Zero in the save keeps a later visit from refunding the same purchase again.
    EXPECT_EQ(saved().LevelBoughtCrystals, 0);
    EXPECT_TRUE(shown("UI/Crystal Store/Start Level/Level 1/Chosen"));
}

TEST_F(CrystalStore, StartLevelsOpenByTheLevelReached) {
    open([](game::GameStats& s) { s.LevelReached = 2; });
    for (int level = 1; level <= 5; ++level) {
        const std::string card = "UI/Crystal Store/Start Level/Level " + std::to_string(level);
        // The level reached is itself open: with 2 reached, cards 1 and 2 can be tapped and cards
        // 3 to 5 cannot.
        EXPECT_EQ(component<eng::Button>(card).interactable, level <= 2) << level;
        if (level > 1) {
            EXPECT_EQ(shown(card + "/Locked"), level > 2) << level;
        }
    }
}

TEST_F(CrystalStore, SavedIndexesOutsideTheirRangeAreBroughtBackWithOneLineEach) {
    // Capturing must begin before open, because the saved values are checked while the menu loads.
    testing_support::LogCapture log;
    open([](game::GameStats& s) {
        s.MagicLaserLevel = 9;
        s.KickReflectLevel = -3;
        s.leveBoughtID = 7;
    });
    world->frame(kFrame);
    // Weapon levels are brought to the nearest end of 0 to 4, so 9 becomes 4 and -3 becomes 0.
    EXPECT_EQ(stats().MagicLaserLevel, 4);
    EXPECT_EQ(stats().KickReflectLevel, 0);
    EXPECT_EQ(text("UI/Crystal Store/Upgrades/Weapon 5/Price/Amount"), "Max");
    // A bad start level is not moved to a neighbour as weapon levels are. It simply leaves the
    // five cards unmarked.
    for (int level = 1; level <= 5; ++level)
        EXPECT_FALSE(shown("UI/Crystal Store/Start Level/Level " + std::to_string(level) + "/Chosen")) << level;
    // Exact counts also catch a message repeated on later frames: one line for each of the two
    // weapon levels, and one for the start level.
    EXPECT_EQ(menutest::linesWith(log, "is no weapon level"), 2);
    EXPECT_EQ(menutest::linesWith(log, "is no level; no level is marked"), 1);
}

TEST_F(CrystalStore, ThePagesSlideOutAndBackAndTheRuneSwitchWaitsForTheSlide) {
    open();
    tap("UI/Main Menu/Store");
    // Pages are 1920 units apart. Opening the store moves it from 1920 to 0 and pushes the main
    // page and the decor to -1920.
    EXPECT_EQ(x("UI/Crystal Store"), 0);
    EXPECT_EQ(x("UI/Main Menu"), -1920);
    EXPECT_EQ(x("UI/Decor"), -1920);

    auto& toRunes = component<eng::Button>("UI/Crystal Store/Rune Forge");
    // Called directly because a tap would run past the end of the slide, and the disabled button
    // could not be seen.
    store().GoToRuneShop();
    EXPECT_FALSE(toRunes.interactable);
    run(0.3);
    EXPECT_LT(x("UI/Crystal Store"), -1700);  // an exponential ease is most of the way there by half time
    // Together with the 0.3 seconds above this passes the end of the slide, after which the button
    // works again and the positions are exact.
    run(0.4);
    EXPECT_TRUE(toRunes.interactable);
    EXPECT_EQ(x("UI/Crystal Store"), -1920);
    EXPECT_EQ(x("UI/Main Menu"), -3840);
    EXPECT_EQ(x("UI/Decor"), -1920);  // the store's header stays in place
    EXPECT_EQ(world->findByPath("UI/Decor/Store Header/Rune Forge Title")->get<eng::RectTransform>()->anchoredPosition().y, -88);

    tap("UI/Crystal Store/Rune Forge Page/Back");
    EXPECT_FALSE(store().isInRuneShop);
    EXPECT_EQ(x("UI/Crystal Store"), 0);
    tap("UI/Crystal Store/Back");
    EXPECT_EQ(x("UI/Crystal Store"), 1920);
    EXPECT_EQ(x("UI/Main Menu"), 0);
}

TEST_F(CrystalStore, TheCounterFollowsTheCrystals) {
    // Item 5 costs 35, so the purchase takes the counter exactly to 0. The text is read after
    // another frame, which gives the counter time to refresh.
    open([](game::GameStats& s) { s.crystals = 35; });
    EXPECT_EQ(text("UI/Crystal Counter/Crystals/Amount"), "35");
    store().BuyItem(5);
    world->frame(kFrame);
    EXPECT_EQ(text("UI/Crystal Counter/Crystals/Amount"), "0");
}

TEST_F(CrystalStore, DetailsNameWhatTheyShowInEveryLanguageFrenchReadingTheEnglishWhereItHasNoText) {
    struct Case {
        int language;
        const char* laser;
        const char* shield;
        const char* feather;
    };
    const Case cases[] = {
        {0, "Magic Laser", "Ear Shield", "phoenix Feather"},
        {1, "Rayo Láser", "Escudo Oreja", "Pluma de Fénix"},
        {2, "Magic Laser", "Ear Shield", "phoenix Feather"},
    };
    // French comes last on purpose: the description check after the loop reads the window this
    // final round leaves open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        open([&](game::GameStats& s) { s.LanguageSelect = c.language; });
        // Looked up after open in every round, since the menu scene is loaded anew each time.
        auto& details = only<game::PowerMenuDescription>();
        details.SelectPowerToUpgrade(5);
        EXPECT_EQ(text("UI/Upgrade Details/Frame/Title"), c.laser);
        details.SelectPowerToUpgrade(2);
        EXPECT_EQ(text("UI/Upgrade Details/Frame/Title"), c.shield);
        EXPECT_FALSE(text("UI/Upgrade Details/Frame/Tier 1/Description").empty());
        tap("UI/Crystal Store/Power Ups/Item 3");
        EXPECT_EQ(text("UI/Power Up Details/Frame/Title"), c.feather);
    }
    // The feather's French description is the table's own.
    EXPECT_EQ(text("UI/Power Up Details/Frame/Description"), "When you die heal to full once");
}

TEST_F(CrystalStore, ASaveWithEveryIndexOutOfRangeOpensTheMenuWithOneLineForEach) {
    testing_support::LogCapture log;
    open([](game::GameStats& s) {
        s.Rune1ID = 12;
        s.Rune2ID = -1;
        s.MagicLaserLevel = 9;
        s.leveBoughtID = 7;
        s.timedReward = 99999;
        // Dating the countdown to the present leaves practically no time away to subtract, so
        // 99999 itself meets the range check.
        s.timedRewardLastDate = game::encodeLocalMoment(eng::utcTicksNow());
    });
    // Long enough for the periodic save to store the repaired values that are read back below.
    run(1.5);
    EXPECT_EQ(stats().Rune1ID, 0);
    EXPECT_EQ(stats().Rune2ID, 0);
    EXPECT_EQ(stats().MagicLaserLevel, 4);
    // The countdown is cut to 18000 seconds and then keeps running, so the tolerance of 3 covers
    // the time played since.
    EXPECT_NEAR(saved().TimeReward, 18000, 3);
    EXPECT_EQ(saved().Rune1Id, 0);
    EXPECT_EQ(menutest::linesWith(log, "saved rune 12 of slot 1"), 1);
    EXPECT_EQ(menutest::linesWith(log, "saved rune -1 of slot 2"), 1);
    EXPECT_EQ(menutest::linesWith(log, "saved level 9 of Magic Laser"), 1);
    EXPECT_EQ(menutest::linesWith(log, "saved start level 7"), 1);
    EXPECT_EQ(menutest::linesWith(log, "saved countdown 99999"), 1);
}
