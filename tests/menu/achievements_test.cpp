// The achievements page earns what lasting progress has reached, only while it is shown, saves when an
// entry is first set (and never again for the same state), lifts the locks of what is earned and shows
// one achievement's picture, name and description.

#include "menu/menu_fixture.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/achievements.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

// Opens the main menu in a prepared state, shows the achievements page and compares three things:
// the entries set in the live stats, those in the written save, and the locks on the cards. The
// state has to be set before the page is shown, since showing it is what earns entries. Tests
// drain the storage before they read the save, so that writes still under way are included.
const std::string kPage = "UI/Achievements";

class AchievementsPage : public menutest::MainMenu {
protected:
    // Cards count from 1 but entries from 0: card 12 shows the 400 monsters, which are entry 11 in
    // AchivementConditions.
    std::string card(int n) { return kPage + "/Frame/Grid/Achievement " + std::to_string(n); }
    // The lock itself, whether or not the page is shown.
    bool lockedOver(int n) { return world->findByPath(card(n) + "/Locked")->activeSelf(); }
    void openPage() { tap("UI/Main Menu/Achievements"); }
    std::set<int> earned() {
        std::set<int> out;
        for (int i = 0; i < game::achievements::kCount; ++i)
            if (stats().AchivementConditions[static_cast<size_t>(i)]) out.insert(i);
        return out;
    }
    std::set<int> savedEarned() {
        std::set<int> out;
        // Read once before the loop, so all the entries come from the same record.
        const auto record = saved();
        for (int i = 0; i < game::achievements::kCount; ++i)
            if (record.AchivementConditions[static_cast<size_t>(i)]) out.insert(i);
        return out;
    }
    size_t writes() { return storage->writesAsked(); }
};

}  // namespace

TEST_F(AchievementsPage, OpenedWithTheDungeonReachedEarnsTheFirstTwoLiftsTheirLocksAndSaves) {
    open([](game::GameStats& s) { s.LevelReached = 3; });
    EXPECT_TRUE(lockedOver(1));
    openPage();
    EXPECT_EQ(earned(), (std::set<int>{0, 1}));
    storage->drain();
    EXPECT_EQ(savedEarned(), (std::set<int>{0, 1}));
    EXPECT_FALSE(lockedOver(1));
    EXPECT_FALSE(lockedOver(2));
    EXPECT_TRUE(lockedOver(3));
}

TEST_F(AchievementsPage, HeldOpenOverAStateAlreadyEarnedItWritesNothingOfItsOwn) {
    open([](game::GameStats& s) { s.LevelReached = 3; });
    openPage();
    // The menu's own saves (the timed reward's tick) go on; the page adds none to them.
    const size_t openBefore = writes();
    // Open and closed are measured over the same ten seconds. The menu's own saves fall into both
    // spans, so equal counts mean that the page added none, with no need to know how many there
    // are.
    run(10);
    const size_t whileOpen = writes() - openBefore;
    tap(kPage + "/Frame/Back");
    const size_t closedBefore = writes();
    run(10);
    const size_t whileClosed = writes() - closedBefore;
    EXPECT_EQ(whileOpen, whileClosed);
}

TEST_F(AchievementsPage, EarnsExactlyWhatEachConditionReaches) {
    const struct {
        const char* what;
        // The level entries come one behind the level: 3 earns two, 6 earns five and 7 earns six.
        // The other states sit on a limit or just short of it: 500 crystals earn entry 7 while
        // 499.9 earn nothing, so the amount is not rounded up.
        std::function<void(game::GameStats&)> state;
        std::set<int> expected;
    } cases[] = {
        {"level 6 reached", [](game::GameStats& s) { s.LevelReached = 6; }, {0, 1, 2, 3, 4}},
        {"the final boss beaten", [](game::GameStats& s) { s.LevelReached = 7; }, {0, 1, 2, 3, 4, 5}},
        {"500 crystals", [](game::GameStats& s) { s.crystals = 500; }, {7}},
        {"499.9 crystals", [](game::GameStats& s) { s.crystals = 499.9f; }, {}},
        {"four power-ups", [](game::GameStats& s) {
             // ManaJar is the one left out; four of the five must not be enough.
             s.PortalBoost = s.fenixFeather = s.CoinTicket = s.ExtraHearts = true;
         }, {}},
        {"1000 coins spent", [](game::GameStats& s) { s.MoneySpent = 1000; }, {12}},
        {"400 monsters", [](game::GameStats& s) { s.monstersKilled = 400; }, {11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        close();
        // SetUp has already run once for this test, so each further case closes that game and sets
        // up a new one by hand. Entries stay set once earned, and without a new game they would
        // count towards the next case.
        testing_support::WholeGame::SetUp();
        open(c.state);
        openPage();
        EXPECT_EQ(earned(), c.expected);
    }
}

TEST_F(AchievementsPage, AllFivePowerUpsEarnEntryEightWhichStaysWhenOneIsUsedUp) {
    open([](game::GameStats& s) { s.PortalBoost = s.fenixFeather = s.CoinTicket = s.ExtraHearts = s.ManaJar = true; });
    openPage();
    EXPECT_TRUE(stats().AchivementConditions[8]);
    stats().fenixFeather = false;
    run(1);
    EXPECT_TRUE(stats().AchivementConditions[8]);
    storage->drain();
    EXPECT_TRUE(saved().AchivementConditions[8]);
}

TEST_F(AchievementsPage, CoinsSpentSaveAtOnceWhileMonstersWaitForTheNextSave) {
    open([](game::GameStats& s) {
        s.MoneySpent = 1000;
        s.monstersKilled = 400;
    });
    // Right after one of the menu's own saves, so the next is a second away.
    const size_t before = writes();
    // Stops as soon as a write is asked for, after two seconds at the latest.
    run(2, [&] { return writes() != before; });
    // Switched on directly instead of by a tap, so that just one frame lies between showing the
    // page and the checks.
    world->findByPath(kPage)->setActive(true);
    world->frame(kFrame);
    EXPECT_TRUE(stats().AchivementConditions[12]);
    EXPECT_TRUE(stats().AchivementConditions[11]);
    storage->drain();
    EXPECT_TRUE(saved().AchivementConditions[12]);
    // Both entries are set in the live stats, but the record written for the coins doesn't hold
    // the monsters' entry yet.
    EXPECT_FALSE(saved().AchivementConditions[11]);
    // Slightly more than the second between the menu's saves, so the next one has taken place.
    run(1.1);
    storage->drain();
    EXPECT_TRUE(saved().AchivementConditions[11]);
}

TEST_F(AchievementsPage, NothingIsEarnedWhileThePageIsNeverOpened) {
    open([](game::GameStats& s) {
        // Together these would earn entries 0 to 5, 7, 11 and 12 if the page were shown, so an
        // empty set means something here.
        s.LevelReached = 7;
        s.crystals = 900;
        s.MoneySpent = 2000;
        s.monstersKilled = 400;
    });
    run(3);
    tap("UI/Main Menu/Store");
    run(1);
    EXPECT_EQ(earned(), (std::set<int>{}));
    storage->drain();
    EXPECT_EQ(savedEarned(), (std::set<int>{}));
    EXPECT_TRUE(lockedOver(1));
}

TEST_F(AchievementsPage, TheDetailsShowTheChosenAchievementAndFrenchKeepsTheTexts) {
    open([](game::GameStats& s) { s.LanguageSelect = 1; });
    openPage();
    tap(card(12));
    EXPECT_EQ(component<eng::Text>(kPage + "/Frame/Details/Name").text, "Cazador de monstruos");
    EXPECT_EQ(component<eng::Text>(kPage + "/Frame/Details/Description").text, "Vence a 400 monstruos");
    const std::string spanishName = component<eng::Text>(kPage + "/Frame/Details/Name").text;
    // Changed in the live stats with the page open; the next tap on a card is what reads it.
    stats().LanguageSelect = 2;
    tap(card(8));
    // The picture does change to card 8's, which proves that the tap arrived, while name and
    // description stay those of card 12.
    EXPECT_EQ(component<eng::Image>(kPage + "/Frame/Details/Picture").sprite, "sprites/achievements/crystals.svg");
    EXPECT_EQ(component<eng::Text>(kPage + "/Frame/Details/Name").text, spanishName);
    EXPECT_EQ(component<eng::Text>(kPage + "/Frame/Details/Description").text, "Vence a 400 monstruos");
    stats().LanguageSelect = 0;
    tap(card(8));
    EXPECT_EQ(component<eng::Text>(kPage + "/Frame/Details/Name").text, "Crystal Keeper");
}
