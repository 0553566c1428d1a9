// The main menu's options and the pause menu set the same two volumes: the mixer hears
// 20 × log10(factor) decibels, GameStats keeps the factor and the save file carries it into the next
// start and every scene.

#include "content/scenes/settings_panel.hpp"
#include "support/game/game_world.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/menu/settings_menu.hpp"
#include "game/state/game_stats.hpp"
#include "game/state/save_json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class MainMenuSettings : public testing_support::WholeGame {
protected:
    void openMainMenu() {
        content::ensureGameState(*world, *services);
        game::GameStats::stats->languageselected = true;  // past the first start's language prompt
        ASSERT_TRUE(world->scenes().loadNow("Main Menu"));
        world->frame(kFrame);
    }
    // A new process over the same data folder: a fresh world, its mixer at 0 dB, the state read back.
    void restart() {
        world.reset();
        world = std::make_unique<eng::World>();
        content::installEngineLayers(*world, *services);
        content::registerContent(*world, *services);
        script.reset();
    }
    void tap(const std::string& path) {
        play(std::to_string(world->clock().realTime() + kFrame) + " tap " + path + "\n");
        run(0.1);
    }
    float decibels(std::string_view parameter) {
        float db = 1234;
        EXPECT_TRUE(world->system<eng::AudioSystem>()->mixer().getFloat(parameter, db)) << parameter;
        return db;
    }
    eng::Slider* slider(const std::string& path) {
        eng::Object* o = world->findByPath(path);
        return o ? o->get<eng::Slider>() : nullptr;
    }
    game::SaveRecord saved() {
        auto read = game::readSaveJson(savedJson());
        EXPECT_TRUE(read.record) << "no readable save";
        return read.record ? *read.record : game::SaveRecord{};
    }
};

}  // namespace

TEST_F(MainMenuSettings, EachSliderSetsItsMixerGroupInDecibelsAndSaves) {
    struct Case {
        float factor;
        float decibels;
        float gain;
    };
    // Full volume is 0 dB; the slider's far left and 0 itself are the mixer's silence.
    const Case cases[] = {{1, 0, 1},
                          {0.5f, -6.0206f, 0.5f},
                          {0.1f, -20, 0.1f},
                          {content::kMinVolumeFactor, -80, 0},
                          {0, -80, 0}};
    openMainMenu();
    auto* menu = world->findComponent<game::SettingsMenu>();
    ASSERT_NE(menu, nullptr);
    const eng::AudioMixer& mixer = world->system<eng::AudioSystem>()->mixer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        menu->SetMusicVolume(c.factor);
        EXPECT_NEAR(decibels("MusicVolume"), c.decibels, 1e-3);
        EXPECT_NEAR(mixer.gain(eng::AudioGroup::Music), c.gain, 1e-5);
        EXPECT_EQ(game::GameStats::stats->MusicVolume, c.factor);
        EXPECT_EQ(saved().MusicVolume, c.factor);

        menu->SetSoundVolume(c.factor);
        EXPECT_NEAR(decibels("SoundVolume"), c.decibels, 1e-3);
        EXPECT_NEAR(mixer.gain(eng::AudioGroup::Sound), c.gain, 1e-5);
        EXPECT_EQ(game::GameStats::stats->AudioVolume, c.factor);
        EXPECT_EQ(saved().AudioVolume, c.factor);
    }
    // Each setting moves its own group only.
    menu->SetMusicVolume(1);
    EXPECT_NEAR(decibels("SoundVolume"), -80, 1e-3);
}

TEST_F(MainMenuSettings, TheOptionsHoldBothSlidersAndAFingerMovesThem) {
    openMainMenu();
    eng::Object* options = world->findByPath("UI/Options");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->activeSelf());
    tap("UI/Main Menu/Options");
    ASSERT_TRUE(options->activeSelf());
    // The middle of the music slider is half volume, about -6 dB, and it is saved at once.
    tap("UI/Options/Music Slider");
    EXPECT_NEAR(game::GameStats::stats->MusicVolume, 0.5f, 0.05f);
    EXPECT_NEAR(decibels("MusicVolume"), -6.02f, 0.9f);
    EXPECT_EQ(saved().MusicVolume, game::GameStats::stats->MusicVolume);
    tap("UI/Options/Back");
    EXPECT_FALSE(options->activeSelf());
}

TEST_F(MainMenuSettings, TheRowsSpeakTheSavedLanguage) {
    content::ensureGameState(*world, *services);
    game::GameStats::stats->LanguageSelect = 1;
    openMainMenu();
    eng::Object* music = world->findByPath("UI/Options/Music Label");
    eng::Object* sound = world->findByPath("UI/Options/Sound Label");
    ASSERT_TRUE(music && sound);
    EXPECT_EQ(music->get<eng::Text>()->text, "Música");
    EXPECT_EQ(sound->get<eng::Text>()->text, "Sonido");
}

TEST_F(MainMenuSettings, SavedVolumesComeBackAfterARestartInTheMenuAndInTheLevel) {
    openMainMenu();
    auto* menu = world->findComponent<game::SettingsMenu>();
    ASSERT_NE(menu, nullptr);
    menu->SetMusicVolume(0.25f);
    menu->SetSoundVolume(0.5f);

    restart();
    openMainMenu();
    EXPECT_FLOAT_EQ(game::GameStats::stats->MusicVolume, 0.25f);
    EXPECT_NEAR(decibels("MusicVolume"), -12.0412f, 1e-3);
    EXPECT_NEAR(decibels("SoundVolume"), -6.0206f, 1e-3);
    // The options' sliders show them before the panel is ever opened.
    ASSERT_NE(slider("UI/Options/Music Slider"), nullptr);
    EXPECT_FLOAT_EQ(slider("UI/Options/Music Slider")->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider("UI/Options/Sound Slider")->value(), 0.5f);

    // The level's pause menu starts from the same values; a fresh mixer would be at 0 dB.
    restart();
    content::ensureGameState(*world, *services);
    ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
    world->frame(kFrame);
    EXPECT_NEAR(decibels("MusicVolume"), -12.0412f, 1e-3);
    EXPECT_NEAR(decibels("SoundVolume"), -6.0206f, 1e-3);
    ASSERT_NE(slider("UI/Pause Interface/Pause Menu/Music Slider"), nullptr);
    EXPECT_FLOAT_EQ(slider("UI/Pause Interface/Pause Menu/Music Slider")->value(), 0.25f);
    EXPECT_FLOAT_EQ(slider("UI/Pause Interface/Pause Menu/Sound Slider")->value(), 0.5f);
}
