// The options' reduced-flashing and left-handed boxes: a tap ticks the box, reaches the effects and is
// kept in the settings file, never in the saves; after a restart the menu shows it and a level plays it.

#include "engine/animation/animation_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/player/mana_handle.hpp"
#include "game/player/ripple_post_processor.hpp"
#include "game/state/player_settings.hpp"
#include "menu/menu_fixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The tests tick option boxes in the running menu and follow each choice to where it takes effect:
// the check mark, the animation system, the settings file and, after a restart, a level's layout,
// ripple and controls. The boxes and their labels are found from the two base paths here, with a
// suffix for the part wanted. Settings are stored apart from the saves, so the first test reads
// both and expects the choices in the settings alone.
constexpr const char* kFlashing = "UI/Options/Reduced Flashing";
constexpr const char* kLeftHanded = "UI/Options/Left Handed";

class PlayerOptions : public menutest::MainMenu {
protected:
    // Returns the raw bytes of a file in the data folder, or an empty string if it cannot be
    // opened.
    std::string file(const std::string& name) {
        std::ifstream in(dataDir + "/" + name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string text(const std::string& path) { return component<eng::Text>(path).text; }
    float centreX(const std::string& path) { return world->findByPath(path)->get<eng::RectTransform>()->middleNow().x; }
};

}  // namespace

TEST_F(PlayerOptions, ATapTicksTheBoxReachesTheEffectsAndIsKeptBesideTheSaves) {
    open();
    tap("UI/Main Menu/Options");
    EXPECT_FALSE(shown(std::string(kFlashing) + "/Check"));
    EXPECT_FALSE(shown(std::string(kLeftHanded) + "/Check"));
    tap(kFlashing);
    EXPECT_TRUE(shown(std::string(kFlashing) + "/Check"));
    EXPECT_FLOAT_EQ(world->system<eng::AnimationSystem>()->colorKeyStrength, game::kReducedFlashStrength);
    // Pending writes have to be finished before the settings are read back, or the read could
    // still see the earlier state.
    storage->drain();
    EXPECT_EQ(game::readSettings(*storage), (game::SettingsRecord{true, false, {}}));
    tap(kLeftHanded);
    storage->drain();
    EXPECT_EQ(game::readSettings(*storage), (game::SettingsRecord{true, true, {}}));
    tap(kFlashing);  // and off again
    EXPECT_FALSE(shown(std::string(kFlashing) + "/Check"));
    EXPECT_FLOAT_EQ(world->system<eng::AnimationSystem>()->colorKeyStrength, 1);
    tap(kFlashing);
    // Saving while both boxes are ticked means a save that did carry these options would show them
    // in the search below.
    stats().SaveStats();
    storage->drain();
    for (const char* save : {"player.text", "stats.Starhollow"}) {
        SCOPED_TRACE(save);
        const std::string bytes = file(save);
        // The first letter is left out so that both capitalised and lower-case spellings of the
        // key are found.
        EXPECT_EQ(bytes.find("eftHanded"), std::string::npos);
        EXPECT_EQ(bytes.find("educedFlashing"), std::string::npos);
    }

    // Starts the game again over the same stored data, so the ticks seen next can only come from
    // the settings file.
    restart();
    open();
    tap("UI/Main Menu/Options");
    EXPECT_TRUE(shown(std::string(kFlashing) + "/Check")) << "kept over a restart";
    EXPECT_TRUE(shown(std::string(kLeftHanded) + "/Check"));
    run(0.1);
    EXPECT_FLOAT_EQ(world->system<eng::AnimationSystem>()->colorKeyStrength, game::kReducedFlashStrength);

    // A level then plays with the light power on the left and the dark one on the right.
    ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
    run(0.2);
    // The limits mirror each other on a screen 1920 wide: 400 from the left edge, and 1520, which
    // is 400 from the right.
    EXPECT_LT(centreX("UI/HUD/PowersHud/Power/Power Light"), 400);
    EXPECT_GT(centreX("UI/HUD/PowersHud/Power/Power Dark"), 1520);
    auto* ripple = world->findComponent<game::RipplePostProcessor>();
    ASSERT_NE(ripple, nullptr);
    ripple->RippleEffect();
    EXPECT_FLOAT_EQ(ripple->Amount, ripple->MaxAmount * game::kReducedFlashStrength) << "a gentler ripple";

    // The keys follow the buttons: the left key is the light power's now.
    run(6.0);
    auto* mana = world->findComponent<game::ManaHandle>();
    ASSERT_NE(mana, nullptr);
    // Taken after the wait and just before the key press, so the drop is measured against the bar
    // as it stands at the cast.
    const float dark = mana->CurrentDarkMana;
    // Press and release are separate events with time between them, so that the game sees the key
    // held and then let go.
    world->input().push(eng::ActionEvent{eng::InputAction::LeftAction, true});
    run(0.1);
    world->input().push(eng::ActionEvent{eng::InputAction::LeftAction, false});
    run(0.1);
    EXPECT_LT(mana->CurrentDarkMana, dark) << "a light cast, paid from the dark bar";
}

TEST_F(PlayerOptions, TheRowsSpeakEachLanguage) {
    struct Case {
        int language;
        const char* flashing;
        const char* leftHanded;
    } cases[] = {{0, "Reduced flashing", "Left-handed layout"},
                 {1, "Menos destellos", "Diseño para zurdos"},
                 {2, "Moins de flashs", "Disposition gaucher"}};
    // Opened once for the three languages: the labels must follow a language change in a menu that
    // is already showing.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        only<game::LanguageManager>().SetLanguage(c.language);
        run(0.1);
        EXPECT_EQ(text(std::string(kFlashing) + " Label"), c.flashing);
        EXPECT_EQ(text(std::string(kLeftHanded) + " Label"), c.leftHanded);
    }
}
