// The Final Battle's way to the credits: the log line, two real seconds, the curtain, its time, then
// the load with the slider's value logged on each frame.

#include "content/scenes/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "flow/scene_chain_fixture.hpp"
#include "game/flow/level_loader_final_battle.hpp"
#include "game/core/number_text.hpp"
#include "game/flow/scene_loading.hpp"
#include "game/player/character.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

namespace {

class FinalBattleLoader : public flowtest::SceneChainFixture {};

}  // namespace

TEST_F(FinalBattleLoader, LeavesForTheCreditsAfterTwoRealSecondsAndTheCurtainLoggingTheSlider) {
    openWithSave(content::scenes::kIntro);
    world->beginBuild();
    eng::Object& body = world->create("Character");
    body.tag = "Player";
    body.add<eng::Rigidbody2D>().gravityScale = 0;
    body.add<eng::CircleCollider2D>().isTrigger = true;
    body.add<eng::SpriteRenderer>();
    auto& cha = body.add<game::character>();
    eng::Object& curtain = world->create("End Level Animation");
    curtain.setActive(false);
    eng::Object& loadingScreen = world->create("Loading Screen");
    loadingScreen.setActive(false);
    auto& slider = world->create("Slider").add<eng::Slider>();
    auto& loader = world->create("LevelLoader").add<game::LevelLoaderFinalBattle>();
    loader.EndLevelAnimation = &curtain;
    loader.loadingScreen = &loadingScreen;
    loader.slider = &slider;
    loader.transitiontime = 0.5f;
    world->endBuild();
    frames(1);
    EXPECT_EQ(loader.cha.get(), &cha);

    testing_support::LogCapture log;
    world->clock().timeScale = 0;  // the boss's death may leave the game frozen: the waits are real time
    loader.startSequence(loader.loadAsyncGame(content::scenes::kCreditsIndex));
    EXPECT_TRUE(log.contains("gameChangeInitiated"));
    frames(static_cast<int>(1.9 / kFrame));
    EXPECT_FALSE(curtain.activeSelf());
    frames(static_cast<int>(0.2 / kFrame));
    EXPECT_TRUE(curtain.activeSelf());
    EXPECT_FALSE(loadingScreen.activeSelf());
    ASSERT_TRUE(runUntilScene(content::scenes::kCredits, 1));
    // One line per frame of the load: the slider's value for the load's progress at that frame.
    for (int k = 0; k <= eng::SceneManager::kLoadFrames; ++k) {
        const float progress = 0.9f * static_cast<float>(k) / eng::SceneManager::kLoadFrames;
        EXPECT_TRUE(log.contains(game::numberText(game::loadingSliderValue(progress)))) << k;
    }
}
