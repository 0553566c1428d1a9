// The Library as the game builds it: the pause menu stops game time and nothing else, its way to the
// main menu keeps the run, and the HUD shows the world's mana, silence and poison.

#include "support/game/game_world.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/player/ui_manager.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "game/state/save_json.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kPauseButton = "UI/Pause Interface/Pause Button";
constexpr const char* kPauseMenu = "UI/Pause Interface/Pause Menu";

// Both pointers are filled in by openLibrary and belong to the Library scene, so they are not to
// be used once the main menu has replaced it.
class LibraryPause : public testing_support::WholeGame {
protected:
    game::character* cha = nullptr;
    game::LevelLoaderGame* stage = nullptr;

    void openLibrary() {
        content::ensureGameState(*world, *services);
        ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
        world->frame(kFrame);
        cha = world->findComponent<game::character>();
        stage = world->findComponent<game::LevelLoaderGame>();
        ASSERT_NE(cha, nullptr);
        ASSERT_NE(stage, nullptr);
    }
    // Writes a one-line script of time, word and path, set one frame ahead so that it is not
    // already past. The stamp is real time, which goes on during a pause, so the pause menu's own
    // controls can be tapped too.
    void tap(const std::string& path) {
        play(std::to_string(world->clock().realTime() + kFrame) + " tap " + path + "\n");
        run(0.1);
    }
    // The first sound named kMusic decides; no manager, no such sound or no source all give false.
    // The loop runs over a copy of the list, which lives until the loop ends.
    bool musicPlaying() {
        auto* audio = world->findComponent<game::AudioManager>();
        for (const game::Sound& s : audio ? audio->sounds : std::vector<game::Sound>{})
            if (s.name == game::AudioManager::kMusic) return s.source && s.source->isPlaying();
        return false;
    }
    // Returns null for a missing path after reporting it, since a function with a result cannot
    // use ASSERT.
    eng::Object* at(const std::string& path) {
        eng::Object* o = world->findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
};

}  // namespace

TEST_F(LibraryPause, PauseStopsGameTimeButTheMenuMusicAndRealTimeGoOn) {
    openLibrary();
    run(5.5);  // the pause button waits 5 s of real time
    tap(kPauseButton);
    ASSERT_TRUE(game::GameManager::GameIsPaused);
    ASSERT_TRUE(at(kPauseMenu)->activeSelf());

    // Whatever could move is noted together, once the pause has taken hold, and compared after 3 s
    // of frames.
    const double gameTime = world->clock().time(), realTime = world->clock().realTime();
    const float timer = stage->levelcountdown;
    const eng::Vec3 where = cha->gameObject().position();
    const eng::Vec3 camera = at("Camera Rig/Main Camera")->position();
    run(3.0);
    // Game time gains nothing while paused, so it is compared exactly; real time is a sum of many
    // frames and gets a small tolerance.
    EXPECT_EQ(world->clock().time(), gameTime);
    EXPECT_NEAR(world->clock().realTime(), realTime + 3.0, 1e-6);
    EXPECT_EQ(stage->levelcountdown, timer) << "the stage timer stands";
    EXPECT_EQ(cha->gameObject().position(), where);
    EXPECT_EQ(at("Camera Rig/Main Camera")->position(), camera) << "the scenery stands";
    EXPECT_TRUE(musicPlaying()) << "the music plays on under the pause menu";

    // The menu answers while the game stands: a slider moves the volume and saves it.
    tap(std::string(kPauseMenu) + "/Sound Slider");
    // The tap leaves the slider at about its half, hence 0.5 with some room; the saved value is
    // then compared exactly with the live one.
    EXPECT_NEAR(game::GameStats::stats->AudioVolume, 0.5f, 0.05f);
    auto saved = game::readSaveJson(savedJson());
    ASSERT_TRUE(saved.record);
    EXPECT_EQ(saved.record->AudioVolume, game::GameStats::stats->AudioVolume);
    EXPECT_EQ(world->clock().time(), gameTime);

    tap(std::string(kPauseMenu) + "/Resume");
    EXPECT_FALSE(game::GameManager::GameIsPaused);
    EXPECT_FALSE(at(kPauseMenu)->activeSelf());
    EXPECT_EQ(world->clock().timeScale, 1);
    run(1.0);
    EXPECT_GT(world->clock().time(), gameTime + 0.9);
    // levelcountdown grows, despite its name: a second of play adds about 1 to it.
    EXPECT_GT(stage->levelcountdown, timer + 0.9f);
    EXPECT_GT(cha->gameObject().position().x, where.x + 0.5f);
}

TEST_F(LibraryPause, MainMenuFromThePauseMenuSavesKeepsTheRunAndLetsTimeRunThere) {
    openLibrary();
    run(7.0);
    ASSERT_TRUE(game::GameStats::stats->RunInProgress) << "the stage's first checkpoints are taken";
    // Set straight on the character with no checkpoint after it, so 37 in the save shows that the
    // button itself saved.
    cha->coins = 37;  // picked up since the last checkpoint
    tap(kPauseButton);
    ASSERT_TRUE(game::GameManager::GameIsPaused);
    tap(std::string(kPauseMenu) + "/Main Menu");
    auto saved = game::readSaveJson(savedJson());
    ASSERT_TRUE(saved.record);
    EXPECT_EQ(saved.record->Coins, 37) << "saved as the button is pressed";
    EXPECT_TRUE(saved.record->RunInProgress);

    // Every wait of the way out is in real time, so the pause does not hold it back.
    run(4.0, [&] { return world->scenes().isActive("Main Menu"); });
    ASSERT_TRUE(world->scenes().isActive("Main Menu"));
    run(0.5);
    EXPECT_FALSE(game::GameManager::GameIsPaused);
    EXPECT_EQ(world->clock().timeScale, 1) << "the menu must not open frozen";
    // A time scale of 1 is not taken as proof: the clock must also gain most of the next 0.5 s.
    const double gameTime = world->clock().time();
    run(0.5);
    EXPECT_GT(world->clock().time(), gameTime + 0.4);
    // The run waits for the continue button.
    EXPECT_TRUE(game::GameStats::stats->RunInProgress);
    EXPECT_TRUE(at("UI/Main Menu/Continue")->activeSelf());
    EXPECT_FALSE(at("UI/Main Menu/Start")->activeSelf());
}

TEST_F(LibraryPause, TheHudLightsTheDropOfTheWorldsMana) {
    openLibrary();
    auto* hud = world->findComponent<game::UIManager>();
    ASSERT_NE(hud, nullptr);
    eng::Object* light = at("UI/HUD/ManaBar/Mana Light Drop");
    eng::Object* dark = at("UI/HUD/ManaBar/Mana Dark Drop");
    // Has to be read before any waiting: only the one frame of openLibrary has run, and 6 s later
    // the fade is over.
    EXPECT_EQ(at("UI/HUD")->get<eng::CanvasGroup>()->alpha, 0) << "faded in, not shown at once";
    run(6.0);
    EXPECT_FLOAT_EQ(at("UI/HUD")->get<eng::CanvasGroup>()->alpha, 1);
    ASSERT_FALSE(cha->top);
    // The normal world's casts are paid from the dark bar.
    EXPECT_FLOAT_EQ(dark->localScale().x, game::UIManager::kDropInUseScale);
    EXPECT_FLOAT_EQ(light->localScale().x, 1);
    EXPECT_EQ(dark->get<eng::Image>()->color, hud->ColorDarkUp);
    EXPECT_EQ(light->get<eng::Image>()->color, hud->ColorLightDown);

    run(6.0, [&] { return cha->top; });  // low through the first rift
    ASSERT_TRUE(cha->top);
    // Gives the drops time to swap scale and colour; the checks that follow mirror those above
    // with light and dark exchanged.
    run(1.2);
    EXPECT_FLOAT_EQ(light->localScale().x, game::UIManager::kDropInUseScale);
    EXPECT_FLOAT_EQ(dark->localScale().x, 1);
    EXPECT_EQ(light->get<eng::Image>()->color, hud->ColorLightUp);
    EXPECT_EQ(dark->get<eng::Image>()->color, hud->ColorDarkDown);
}

TEST_F(LibraryPause, ASilenceZoneChainsThePowersAndPoisonShowsItsDropWhileItLasts) {
    openLibrary();
    run(5.0);
    auto* overlay = at("UI/HUD/Silenced")->get<eng::CanvasGroup>();
    eng::Object* chain1 = at("UI/HUD/Silenced/Chain1");
    eng::Object* poison = at("UI/HUD/Poison Drop");
    ASSERT_EQ(overlay->alpha, 0);

    // A silence zone around the character, as a boss lays one.
    eng::Object& zone = world->create("Silence");
    zone.setPosition(cha->gameObject().position());
    // Kinematic keeps the zone where it is put, and the trigger set below reports the overlap
    // without blocking the character.
    zone.add<eng::Rigidbody2D>().bodyType = eng::BodyType::Kinematic;
    auto& box = zone.add<eng::BoxCollider2D>();
    // Reaches 20 units to each side, because the character runs on during the 1.2 s and must still
    // be inside when silenced is read.
    box.size = {40, 20};
    box.isTrigger = true;
    run(1.2);
    ASSERT_TRUE(cha->silenced);
    EXPECT_FLOAT_EQ(overlay->alpha, 1);
    EXPECT_EQ(chain1->localPosition(), eng::Vec3::zero());

    // The zone is moved and not destroyed, so this tests leaving a zone that still exists.
    zone.setPosition({-500, 0, 0});  // out of it
    run(1.2);
    ASSERT_FALSE(cha->silenced);
    EXPECT_FLOAT_EQ(overlay->alpha, 0);
    EXPECT_EQ(chain1->localPosition(), game::UIManager::kChain1Away);

    cha->isPoisoned = true;
    // At 0.5 s the drop is fully shown; at 0.5 + 2.0 = 2.5 s the 2 s of poison are over, with
    // about half a second left for the drop to shrink to nothing.
    cha->poisonTime = 2;
    run(0.5);
    EXPECT_FLOAT_EQ(poison->localScale().x, 1);
    run(2.0);  // the poison wears off by itself
    ASSERT_FALSE(cha->isPoisoned);
    EXPECT_FLOAT_EQ(poison->localScale().x, 0);
}
