// The Library played with keys and a controller: back and pause stop and resume it, the side keys
// cast the power on that side of the screen through its button, and in the pause menu the d-pad moves
// a highlight that confirm presses, while during play confirm is the rise.

#include "support/game/game_world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/character.hpp"
#include "game/player/hold_button.hpp"
#include "game/player/mana_handle.hpp"

#include <gtest/gtest.h>

namespace {

using eng::ActionEvent;
using eng::InputAction;

constexpr const char* kPauseMenu = "UI/Pause Interface/Pause Menu";

// The tests work through cha, which stays null until openLibrary has run, so each test calls that
// first.
class LibraryKeys : public testing_support::WholeGame {
protected:
    game::character* cha = nullptr;

    // The game state is made before the scene loads, and one frame runs before the character is
    // looked up. ASSERT needs a void function, so the result comes back through cha.
    void openLibrary() {
        content::ensureGameState(*world, *services);
        ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
        world->frame(kFrame);
        cha = world->findComponent<game::character>();
        ASSERT_NE(cha, nullptr);
    }
    // Queues the down and the up with no frame between them, the shortest press there can be, then
    // runs for settle seconds so that its effect can be read.
    void press(InputAction a, double settle = 0.1) {
        world->input().push(ActionEvent{a, true});
        world->input().push(ActionEvent{a, false});
        run(settle);
    }
    // Sends a single edge, so a true needs a later false or the key stays down for the rest of the
    // test.
    void hold(InputAction a, bool down) { world->input().push(ActionEvent{a, down}); }
    // Also checks on each call that the menu and the flag agree; a missing menu counts as hidden.
    // The result needs both the flag and a stopped clock, so a flag set over a running clock reads
    // as not paused.
    bool paused() {
        eng::Object* menu = world->findByPath(kPauseMenu);
        const bool shown = menu && menu->activeInHierarchy();
        EXPECT_EQ(shown, game::GameManager::GameIsPaused) << "the menu shows exactly while the game is paused";
        return game::GameManager::GameIsPaused && world->clock().timeScale == 0;
    }
};

}  // namespace

TEST_F(LibraryKeys, BackAndPauseStopAndResumeTheLevelOnceThePauseButtonWouldTakeATap) {
    openLibrary();
    run(1.0);
    press(InputAction::Back);
    EXPECT_FALSE(paused()) << "the pause button waits for the stage to start, and so does back";
    // Back was tried at about 1 s; 1.0 + 0.1 + 5.0 puts the next press past 6 s, beyond the 5 s
    // the button waits.
    run(5.0);
    // Each step starts from the state the one before left, so the order matters: either key closes
    // what it opened, and the last pair shows back closing a pause that the pause key opened.
    struct Step {
        InputAction key;
        bool pausedAfter;
    } steps[] = {{InputAction::Back, true},  {InputAction::Back, false}, {InputAction::Pause, true},
                 {InputAction::Pause, false}, {InputAction::Pause, true}, {InputAction::Back, false}};
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(paused(), s.pausedAfter) << (s.key == InputAction::Back ? "back" : "pause");
    }
}

TEST_F(LibraryKeys, TheRightKeyCastsThePowerOnTheRightThroughItsButton) {
    openLibrary();
    run(6.0);
    ASSERT_FALSE(cha->top) << "the normal world: the light power, on the right";
    auto* mana = world->findComponent<game::ManaHandle>();
    ASSERT_NE(mana, nullptr);
    // Both bars are compared with their own readings from just before the cast, since mana comes
    // back with time. That is also why the unused bar is checked with "at least" and not "equal".
    const float before = mana->CurrentDarkMana, lightBefore = mana->CurrentLightMana;
    hold(InputAction::RightAction, true);
    run(0.1);
    hold(InputAction::RightAction, false);
    run(0.1);
    EXPECT_LT(mana->CurrentDarkMana, before) << "a light cast is paid from the dark bar";
    EXPECT_GE(mana->CurrentLightMana, lightBefore) << "the left key's power was not cast";

    // The left key is the dark power's, paid from the other bar.
    run(3.0);  // mana back
    // Read afresh, because the wait has moved the bars since the first cast.
    const float full = mana->CurrentDarkMana, fullLight = mana->CurrentLightMana;
    hold(InputAction::LeftAction, true);
    run(0.1);
    hold(InputAction::LeftAction, false);
    run(0.1);
    EXPECT_GE(mana->CurrentDarkMana, full);
    EXPECT_LT(mana->CurrentLightMana, fullLight);
}

TEST_F(LibraryKeys, ConfirmRisesWhilePlayingAndPressesTheHighlightedButtonInThePauseMenu) {
    openLibrary();
    run(6.0);
    auto* holdArea = world->findByPath("UI/Hold Area")->get<game::HoldButton>();
    ASSERT_NE(holdArea, nullptr);
    hold(InputAction::Confirm, true);
    run(0.05);
    EXPECT_TRUE(holdArea->pointerDown) << "nothing focusable while playing: confirm is the rise";
    hold(InputAction::Confirm, false);
    run(0.05);
    EXPECT_FALSE(holdArea->pointerDown);

    press(InputAction::Pause);
    ASSERT_TRUE(paused());
    auto* ui = world->system<eng::UISystem>();
    auto& resume = *world->findByPath(std::string(kPauseMenu) + "/Resume")->get<eng::Button>();
    auto& mainMenu = *world->findByPath(std::string(kPauseMenu) + "/Main Menu")->get<eng::Button>();
    press(InputAction::Up);
    EXPECT_EQ(ui->focused(), &resume) << "the first step lands on the button nearest the middle";
    press(InputAction::Down);
    EXPECT_EQ(ui->focused(), &mainMenu) << "the sliders between are for fingers";
    EXPECT_TRUE(mainMenu.isFocused());
    EXPECT_FALSE(resume.isFocused());
    press(InputAction::Up);
    EXPECT_EQ(ui->focused(), &resume);
    press(InputAction::Up);
    EXPECT_EQ(ui->focused(), &resume) << "nothing above: the highlight stays";
    // Resume is still highlighted from the step above, so the key that raised the character
    // earlier now closes the menu.
    press(InputAction::Confirm);
    EXPECT_FALSE(paused()) << "confirm pressed resume";
    EXPECT_FALSE(holdArea->pointerDown) << "the press went to the button, not to the rise";
}
