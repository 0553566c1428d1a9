// The skin page: which skins are usable by progress, purchase and the page itself; buying for crystals
// (once, saved at once); wearing any usable skin on either world, the same on both if wanted; the texts
// in English and Spanish, kept in any other language.

#include "menu/menu_fixture.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/menu/skin_menu_store.hpp"

#include <gtest/gtest.h>

namespace {

// Every path used on the page is built from this one, so renaming or moving the page in the scene
// means changing this string alone. The skin buttons of the main menu and the crystal notice live
// outside it.
const std::string kPage = "UI/Skin Menu/Skins Page";

// The helpers read the page as the player sees it, by what is shown at a path, while stats() and
// saved() give the state behind it. The tests compare the two, since a purchase has to change
// both.
class SkinPage : public menutest::MainMenu {
protected:
    game::SkinMenuStore& store() { return only<game::SkinMenuStore>(); }
    std::string card(int skin) { return kPage + "/Grid/Skin " + std::to_string(skin); }
    bool locked(int skin) { return shown(card(skin) + "/Locked"); }
    bool priced(int skin) { return shown(card(skin) + "/Price"); }
    // True only with the select buttons of both worlds shown; one hidden button is enough to make
    // it false.
    bool worldButtons() { return shown(kPage + "/Details/Top/Select") && shown(kPage + "/Details/Bottom/Select"); }
    bool buyButton() { return shown(kPage + "/Details/Buy"); }
    std::string state() { return component<eng::Text>(kPage + "/Details/State").text; }
    std::string how() { return component<eng::Text>(kPage + "/Details/How").text; }
    void openPage() { tap("UI/Main Menu/Skins"); }
    void select(int skin) { tap(card(skin), 0.1); }
};

}  // namespace

TEST_F(SkinPage, TheDefaultSkinIsWornOnEitherWorld) {
    // Both worlds start on skins other than 0, so a 0 read back afterwards has to come from the
    // two taps.
    open([](game::GameStats& s) {
        s.topSkinID = 7;
        s.botSkinID = 8;
    });
    openPage();
    select(0);
    EXPECT_TRUE(worldButtons());
    EXPECT_FALSE(buyButton());
    EXPECT_EQ(state(), "Unlocked");
    EXPECT_EQ(how(), "select skin position");
    tap(kPage + "/Details/Top/Select", 0.1);
    EXPECT_EQ(stats().topSkinID, 0);
    tap(kPage + "/Details/Bottom/Select", 0.1);
    EXPECT_EQ(stats().botSkinID, 0);
}

TEST_F(SkinPage, ASkinBoughtWithExactlyFiftyCrystalsIsSavedAtOnceAndLosesItsLockAndTag) {
    // The amounts sit on either side of the price: 49 must leave the skin locked, 50 must buy it
    // and leave 0.
    for (const float crystals : {49.0f, 50.0f}) {
        SCOPED_TRACE(crystals);
        // gtest runs SetUp once per test, not per round, so each round closes the previous game
        // and sets up another by hand. Otherwise the second amount would be tried on a game
        // already in use.
        close();
        testing_support::WholeGame::SetUp();
        open([&](game::GameStats& s) { s.crystals = crystals; });
        openPage();
        select(10);
        EXPECT_EQ(state(), "Locked");
        EXPECT_EQ(how(), "buy skin for 50 Crystals");
        ASSERT_TRUE(buyButton());
        EXPECT_FALSE(worldButtons());
        // Taken after the page is open and the skin selected, so only writes asked for from the
        // press onward are counted.
        const size_t before = storage->writesAsked();
        tap(kPage + "/Details/Buy", 0.1);
        const bool bought = crystals >= 50;
        // The index into skinConditions is not the skin's number: skin 10 is kept at 2, and skin
        // 15 at 3 in the next test.
        EXPECT_EQ(stats().skinConditions[2], bought);
        EXPECT_EQ(stats().crystals, bought ? 0 : 49);
        EXPECT_EQ(locked(10), !bought);
        EXPECT_EQ(priced(10), !bought);
        EXPECT_EQ(buyButton(), !bought);
        EXPECT_EQ(worldButtons(), bought);
        if (bought) {
            EXPECT_EQ(state(), "Unlocked");
            // A save is asked for first and written later, so the queue is drained before the file
            // is read. No time is run in between, which shows the purchase itself asked for the
            // save.
            storage->drain();
            EXPECT_TRUE(saved().skinConditions[2]);
            EXPECT_EQ(saved().Crystals, 0);
        }
        // Too few crystals: no notice, no save of its own (the menu's tick may still save once).
        if (!bought) {
            // The notice counts as seen only when it is active and its alpha is above 0. The &&
            // keeps the alpha from being looked up while the notice is hidden.
            EXPECT_FALSE(shown("UI/Not Enough Crystals") &&
                         component<eng::CanvasGroup>("UI/Not Enough Crystals").alpha > 0);
            EXPECT_LE(storage->writesAsked() - before, 2u);
        }
    }
}

TEST_F(SkinPage, ASecondPressOnBuyTakesNothingMore) {
    open([](game::GameStats& s) { s.crystals = 100; });
    openPage();
    select(15);
    // BuySkin is called directly because the Buy button disappears after a purchase and could not
    // be tapped again. From 100 crystals the first call leaves 50; a second payment would leave 0.
    store().BuySkin();
    store().BuySkin();
    EXPECT_EQ(stats().crystals, 50);
    EXPECT_TRUE(stats().skinConditions[3]);
}

TEST_F(SkinPage, BossSkinsUnlockWithTheLevelsReachedTheLastWithTheFinalBoss) {
    // In these rows a skin from 2 to 6 is open once LevelReached is at least its number, and 17
    // needs 7. So 3 opens 2 and 3, while 6 opens 2 to 6 and still keeps 17 locked.
    const struct {
        int levelReached;
        std::vector<int> unlocked, stillLocked;
    } cases[] = {
        {1, {}, {2, 3, 4, 5, 6, 17}},
        {3, {2, 3}, {4, 5, 6, 17}},
        {6, {2, 3, 4, 5, 6}, {17}},
        {7, {2, 3, 4, 5, 6, 17}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelReached);
        close();
        testing_support::WholeGame::SetUp();
        open([&](game::GameStats& s) { s.LevelReached = c.levelReached; });
        openPage();
        for (int skin : c.unlocked) {
            EXPECT_FALSE(locked(skin)) << skin;
            select(skin);
            EXPECT_TRUE(worldButtons()) << skin;
        }
        for (int skin : c.stillLocked) {
            EXPECT_TRUE(locked(skin)) << skin;
            select(skin);
            // A locked boss skin offers neither button: unlike the crystal skins, it cannot be
            // bought.
            EXPECT_FALSE(worldButtons()) << skin;
            EXPECT_FALSE(buyButton()) << skin;
        }
        // Skin 1's price tag goes with skin 2's lock.
        EXPECT_EQ(priced(1), c.levelReached <= 1);
    }
}

TEST_F(SkinPage, OpeningThePageMakesTheOpenSkinsUsableAndTheNextSaveKeepsIt) {
    open();
    // More than a second passes with the menu shown and the page closed, so the flag checked next
    // cannot come from the menu merely running.
    run(1.1);
    EXPECT_FALSE(stats().skinConditions[1]) << "not before the page is shown";
    openPage();
    EXPECT_TRUE(stats().skinConditions[1]);
    for (int skin : {7, 8, 9, 11, 12, 13, 14, 16}) EXPECT_FALSE(locked(skin)) << skin;
    // The second list makes sure that showing the page opens its own group of skins and not the
    // whole grid.
    for (int skin : {1, 10, 15, 18, 19}) EXPECT_TRUE(locked(skin)) << skin;
    // Opening the page changes only the state in memory; the menu needs time to run before its
    // next save carries the flag to the file.
    run(1.1);
    storage->drain();
    EXPECT_TRUE(saved().skinConditions[1]);
}

TEST_F(SkinPage, LockedSkinsExplainThemselvesInSpanishAndKeepTheTextsInFrench) {
    open([](game::GameStats& s) { s.LanguageSelect = 1; });
    openPage();
    select(2);
    EXPECT_EQ(state(), "Bloqueado");
    EXPECT_EQ(how(), "Vence al Dragón en la librería para desbloquear");
    EXPECT_FALSE(buyButton());
    select(6);
    EXPECT_EQ(how(), "Vence al grifo de relojería para desbloquar");
    select(7);
    EXPECT_EQ(state(), "Desbloqueado");
    EXPECT_EQ(how(), "Seleccionar posición de skin");
    // The language changes while the page is open. With 2, selecting skin 3 updates the buttons
    // but leaves both texts from skin 7, so the locked skin still reads "Desbloqueado". Only the
    // buttons tell its real state here.
    stats().LanguageSelect = 2;
    select(3);
    EXPECT_FALSE(worldButtons());
    EXPECT_FALSE(buyButton());
    EXPECT_EQ(state(), "Desbloqueado");
    EXPECT_EQ(how(), "Seleccionar posición de skin");
    select(18);
    EXPECT_TRUE(buyButton());
    // Back to 0, the next selection writes the texts again, so the language is read at each
    // selection and not once when the page opens.
    stats().LanguageSelect = 0;
    select(17);
    EXPECT_EQ(how(), "Defeat The Mage to unlock");
}

TEST_F(SkinPage, OneSkinOnBothWorldsIsWornAndShownOnBoth) {
    open();
    openPage();
    select(16);
    tap(kPage + "/Details/Top/Select", 0.1);
    tap(kPage + "/Details/Bottom/Select", 0.1);
    EXPECT_EQ(stats().topSkinID, 16);
    EXPECT_EQ(stats().botSkinID, 16);
    EXPECT_EQ(component<eng::Image>(kPage + "/Details/Top/Preview").sprite, "sprites/skins/16_fox/icon.svg");
    EXPECT_EQ(component<eng::Image>(kPage + "/Details/Bottom/Preview").sprite, "sprites/skins/16_fox/icon.svg");
    // Wearing a skin is saved by the running menu, so time has to pass before the drain, unlike a
    // purchase.
    run(1.1);
    storage->drain();
    EXPECT_EQ(saved().TopSkin, 16);
    EXPECT_EQ(saved().BotSkin, 16);
}

TEST_F(SkinPage, SavedSkinsPastTheTableShowAsTheDefault) {
    // One number lies past the last skin and one below 0, so both ends of the lookup are covered.
    // Each world must fall back to skin 0's icon.
    open([](game::GameStats& s) {
        s.topSkinID = 40;
        s.botSkinID = -1;
    });
    openPage();
    EXPECT_EQ(component<eng::Image>(kPage + "/Details/Top/Preview").sprite, "sprites/skins/00_default/icon.svg");
    EXPECT_EQ(component<eng::Image>(kPage + "/Details/Bottom/Preview").sprite, "sprites/skins/00_default/icon.svg");
}
