// The rune forge: runes are bought once and two of them sit in the two slots, each in one slot at most;
// what a slot held goes back to the list when it is replaced or taken off, and the slots are saved at
// once while a purchase waits for the menu's next save.

#include "menu/menu_fixture.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/menu/rune_system.hpp"

#include <gtest/gtest.h>

namespace {

// The tests drive the forge through its widgets and check that three things stay in step: the slot
// ids in the stats, the runes in effect and the list of runes on offer. An owned rune is picked
// from the list and given a slot in the chooser, which hides its button until the slot is emptied
// or filled with another. Rune ids start at 1, and 0 means an empty slot. Slot changes reach the
// save at once, while purchases wait for the periodic save, so the purchase test depends on its
// timing.
class RuneForge : public menutest::MainMenu {
protected:
    const std::string page = "UI/Crystal Store/Rune Forge Page";
    game::RuneSystem& forge() { return only<game::RuneSystem>(); }
    std::string rune(int r) { return page + "/Rune " + std::to_string(r); }
    bool listed(int r) { return shown(rune(r) + "/Button"); }
    std::string text(const std::string& path) { return component<eng::Text>(path).text; }
    // Rune ids count from 1 but the unlocked flags from 0, so rune 3 sets flag 2. Both slots are
    // written even when left at 0, which clears anything an earlier round had equipped.
    void openOwning(std::initializer_list<int> runes, int slot1 = 0, int slot2 = 0) {
        open([&](game::GameStats& s) {
            for (int r : runes) s.UnlockedRunes[static_cast<size_t>(r - 1)] = true;
            s.Rune1ID = slot1;
            s.Rune2ID = slot2;
        });
        tap("UI/Main Menu/Store");
        tap("UI/Crystal Store/Rune Forge");
    }
    // Works for an owned rune that is still listed; its button then opens the chooser instead of
    // buying.
    void equip(int r, int slot) {
        tap(rune(r) + "/Button");
        ASSERT_TRUE(shown("UI/Rune Slot Chooser"));
        tap("UI/Rune Slot Chooser/Slot " + std::to_string(slot));
    }
};

}  // namespace

TEST_F(RuneForge, ARuneBoughtWithExactlyItsPriceLeavesNoCrystalsAndWaitsForTheNextSave) {
    open([](game::GameStats& s) { s.crystals = 20; });
    tap("UI/Main Menu/Store");
    tap("UI/Crystal Store/Rune Forge");
    EXPECT_EQ(text(rune(2) + "/Cost/Amount"), "Cost: 20");
    EXPECT_TRUE(shown(rune(2) + "/Locked"));
    run(0.9);  // just after the timed reward's save
    // A direct call leaves no time for the next save to run, so the save read right after it still
    // has the rune locked. A tap would run 0.8 seconds first.
    forge().BuyOrEquipButton(2);
    EXPECT_FALSE(saved().unlockedRunes[1]);
    world->frame(kFrame);
    EXPECT_EQ(stats().crystals, 0);
    EXPECT_TRUE(stats().UnlockedRunes[1]);
    EXPECT_FALSE(shown(rune(2) + "/Locked"));
    EXPECT_FALSE(shown("UI/Rune Slot Chooser"));  // bought, not yet picked
    EXPECT_EQ(text(rune(2) + "/Button/Text"), "Equip");
    EXPECT_EQ(text(rune(2) + "/Cost/Amount"), "owned");
    EXPECT_FALSE(shown(rune(2) + "/Cost/Crystal"));
    // More than a second, so the periodic save has stored the purchase by now.
    run(1.1);
    EXPECT_TRUE(saved().unlockedRunes[1]);
    EXPECT_EQ(saved().Crystals, 0);
}

TEST_F(RuneForge, TooFewCrystalsShowTheNoticeAndBuyNothing) {
    // One crystal short of 20, which is too little for rune 1, so neither the balance nor the
    // unlocked flag may change.
    open([](game::GameStats& s) { s.crystals = 19; });
    forge().BuyOrEquipButton(1);
    EXPECT_EQ(stats().crystals, 19);
    EXPECT_FALSE(stats().UnlockedRunes[0]);
    run(0.5);
    EXPECT_GT(component<eng::CanvasGroup>("UI/Not Enough Crystals").alpha, 0.9f);
}

TEST_F(RuneForge, ARuneIntoAnOccupiedSlotSendsTheOldOneBackToTheListTheFloatRuneToo) {
    for (const int first : {1, 7}) {
        SCOPED_TRACE(first);
        openOwning({1, 3, 7});
        equip(first, 1);
        EXPECT_EQ(stats().Rune1ID, first);
        // The enum value equals the saved id, and both fields must change together.
        EXPECT_EQ(static_cast<int>(stats().Rune1), first);
        EXPECT_FALSE(listed(first));
        EXPECT_EQ(saved().Rune1Id, first);  // a slot change saves at once

        // The slot is still occupied here. Replacing must free the old rune and hide the new one
        // in a single step, without an unequip first.
        equip(3, 1);
        EXPECT_EQ(stats().Rune1ID, 3);
        EXPECT_EQ(stats().Rune1, game::Rune::MagnetRune);
        EXPECT_TRUE(listed(first));
        EXPECT_FALSE(listed(3));
        EXPECT_EQ(text(page + "/Slots/Slot 1/Name"), "Magnet Rune");
        EXPECT_EQ(component<eng::Image>(page + "/Slots/Slot 1/Icon").sprite, "sprites/runes/rune_3.svg");
        EXPECT_EQ(saved().Rune1Id, 3);
    }
}

TEST_F(RuneForge, UnequippingBothSlotsLeavesNoRuneAndListsBothAgain) {
    // Both slots are filled from the prepared state, so this also checks that runes equipped in a
    // save are missing from the list on opening.
    openOwning({4, 9}, 4, 9);
    EXPECT_FALSE(listed(4));
    EXPECT_FALSE(listed(9));
    EXPECT_EQ(text(page + "/Slots/Slot 2/Name"), "Destruction Rune");
    EXPECT_TRUE(shown(page + "/Slots/Slot 2/Unequip"));
    tap(page + "/Slots/Slot 1/Unequip");
    tap(page + "/Slots/Slot 2/Unequip");
    EXPECT_EQ(stats().Rune1, game::Rune::Default);
    EXPECT_EQ(stats().Rune2, game::Rune::Default);
    EXPECT_EQ(stats().Rune1ID, 0);
    EXPECT_EQ(stats().Rune2ID, 0);
    EXPECT_EQ(saved().Rune1Id, 0);
    EXPECT_EQ(saved().Rune2Id, 0);
    EXPECT_TRUE(listed(4));
    EXPECT_TRUE(listed(9));
    EXPECT_FALSE(shown(page + "/Slots/Slot 1/Unequip"));
    EXPECT_EQ(text(page + "/Slots/Slot 1/Name"), "No Rune");
    EXPECT_EQ(component<eng::Image>(page + "/Slots/Slot 1/Icon").sprite, "sprites/runes/no_rune.svg");
    // The highlight is a separate object beside the rune's card, not a child of it, hence the
    // space instead of a slash in its path.
    EXPECT_FALSE(shown(rune(4) + " Highlight"));
}

TEST_F(RuneForge, EachSlotFramesItsRuneInItsOwnColour) {
    // Rune 2 already sits in slot 1 and rune 5 is owned but free, so both frame colours can be
    // seen in one visit.
    openOwning({2, 5}, 2);
    const eng::Color slot1 = component<eng::Image>(rune(2) + " Highlight").color;
    EXPECT_EQ(slot1, game::RuneSystem::kSlot1Colour);
    // Stops between picking the rune and choosing its slot, the one moment when the frame is
    // white.
    tap(rune(5) + "/Button");
    EXPECT_EQ(component<eng::Image>(rune(5) + " Highlight").color, eng::Color::white());  // being chosen
    tap("UI/Rune Slot Chooser/Slot 2");
    EXPECT_EQ(component<eng::Image>(rune(5) + " Highlight").color, game::RuneSystem::kSlot2Colour);
}

TEST_F(RuneForge, ASavedRuneIdThatIsNoRuneEmptiesItsSlotWithOneLogLine) {
    testing_support::LogCapture log;
    // Rune 12 does not exist and empties slot 1, while the valid rune 1 in slot 2 must stay where
    // it is.
    openOwning({1}, 12, 1);
    EXPECT_EQ(stats().Rune1ID, 0);
    EXPECT_EQ(stats().Rune1, game::Rune::Default);
    EXPECT_EQ(stats().Rune2ID, 1);
    EXPECT_EQ(text(page + "/Slots/Slot 1/Name"), "No Rune");
    EXPECT_FALSE(shown(page + "/Slots/Slot 1/Unequip"));
    EXPECT_EQ(menutest::linesWith(log, "saved rune 12 of slot 1 is no rune"), 1);
    EXPECT_TRUE(log.contains("Rune2 hasFloatRune"));
}

TEST_F(RuneForge, InSpanishTheCaptionsAreSpanishAndSmaller) {
    openOwning({6});
    // Changed in the live stats while the forge is open, so a single frame has to be enough to
    // rewrite the captions.
    stats().LanguageSelect = 1;
    world->frame(kFrame);
    auto& owned = component<eng::Text>(rune(6) + "/Button/Text");
    // Rune 7 is not owned, so it shows the buy caption and its price of 70, against the owned rune
    // 6 beside it.
    auto& other = component<eng::Text>(rune(7) + "/Button/Text");
    EXPECT_EQ(owned.text, "Equipar");
    EXPECT_EQ(other.text, "Comprar");
    EXPECT_EQ(other.fontSize, game::RuneSystem::kSpanishCaptionSize);
    EXPECT_EQ(text(rune(6) + "/Cost/Amount"), "Comprado");
    EXPECT_EQ(text(rune(7) + "/Cost/Amount"), "Costo: 70");
}

TEST_F(RuneForge, InFrenchAnOwnedRuneSaysSoInEnglishRatherThanKeepingItsBuyCaption) {
    openOwning({3}, 3);
    stats().LanguageSelect = 2;
    world->frame(kFrame);
    EXPECT_EQ(text(rune(3) + "/Button/Text"), "Equip");
    EXPECT_EQ(text(rune(3) + "/Cost/Amount"), "owned");
    // Rune 4 is not owned and keeps its price, which shows that the owned caption is decided rune
    // by rune.
    EXPECT_EQ(text(rune(4) + "/Cost/Amount"), "Cost: 50");
    // Emptying the slot makes the forge write its name again, this time with French selected, and
    // the name still reads in English.
    tap(page + "/Slots/Slot 1/Unequip");
    EXPECT_EQ(text(page + "/Slots/Slot 1/Name"), "No Rune");
}
