#include "support/game/whole_game.hpp"

#include "engine/core/world.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "support/game/level_run.hpp"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

auto inScene(GameWorld& game, std::string_view name) {
    return [&game, name] { return game.world->scenes().isActive(name); };
}

}  // namespace

void throughTheIntro(GameWorld& game) {
    ASSERT_TRUE(game.world->scenes().loadNow(content::kFirstScene));
    game.playFromNow("1.0 tap UI/Skip\n");
    game.run(10, inScene(game, game::scenes::kMainMenu));
    ASSERT_TRUE(game.world->scenes().isActive(game::scenes::kMainMenu));
    game.run(1.5);  // the menu's own opening
}

void playTheWholeGame(GameWorld& game, const WholeGameRun& hooks) {
    namespace scenes = game::scenes;
    throughTheIntro(game);
    if (::testing::Test::HasFatalFailure()) return;
    // A first start asks for the language over the menu, and takes every touch until it is confirmed.
    eng::Object* prompt = game.world->findByPath("UI/Select Language");
    EXPECT_TRUE(prompt && prompt->activeInHierarchy()) << "a fresh data folder asks for the language";
    game.playFromNow("0 tap UI/Select Language/Confirm\n0.4 tap UI/Main Menu/Start\n");
    game.run(10, inScene(game, scenes::levelScene(1)));
    ASSERT_TRUE(game.world->scenes().isActive(scenes::levelScene(1)));

    for (int level = 1; level < game::stages::kLevelCount; ++level) {
        SCOPED_TRACE(std::string(scenes::levelScene(level)));
        LevelRun run{.level = level,
                     .scene = scenes::levelScene(level).data(),
                     .nextScene = scenes::levelScene(level + 1).data(),
                     .rewardAsShown = true};
        if (hooks.inStore) run.inStore = [&hooks, level](int stage) { hooks.inStore(level, stage); };
        playLevelThroughItsStores(game, run);
        if (::testing::Test::HasFatalFailure()) return;
    }

    // The final battle is one fight: rises of four lengths and sinks that sweep the heights of the
    // shadow tokens' paths, casting both powers after each rise, for as long as it takes.
    game.play(flightScript(game.world->clock().realTime() + 1, 900, {.sweep = {0.5, 0.9, 1.3, 0.9}}));
    game.run(900, inScene(game, scenes::kCredits));
    ASSERT_TRUE(game.world->scenes().isActive(scenes::kCredits)) << "the final battle was not won";
    if (hooks.atTheCredits) hooks.atTheCredits();
    game.play("");  // the credits are watched to their end
    game.run(150, inScene(game, scenes::kMainMenu));
    ASSERT_TRUE(game.world->scenes().isActive(scenes::kMainMenu)) << "the credits never gave way to the menu";
    game.run(1.5);
}

}  // namespace testing_support
