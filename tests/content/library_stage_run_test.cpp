// Stage 1 of the Library played headless from start to end: a scripted player rises and sinks, the
// character is immortal, and the stage runs on its timer to the end house and asks for the store.
// The save written on the way carries the checkpoint rules of the stage controller.

#include "content/whole_game_fixture.hpp"

#include "game/state/game_stats.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using testing_support::WholeGame;

TEST_F(WholeGame, LibraryStageOneRunsToTheStoreAndSavesItsCheckpoints) {
    testing_support::LogCapture log;
    content::ensureGameState(*world, *services);
    ASSERT_TRUE(world->scenes().loadNow("Level 1 (Library)"));
    std::string text;
    for (int i = 0; i < 80; ++i) text += std::to_string(i * 0.9) + " hold 0.42\n";
    play(text);
    run(75.0, [&] { return log.contains("loading Store"); });
    ASSERT_TRUE(log.contains("loading Store"));
    // Stage 1 of level 1 lasts 60 s; the house comes 1 s of real time after it.
    EXPECT_GE(world->clock().realTime(), 60.0);
    EXPECT_LT(world->clock().realTime(), 66.0);
    auto* stats = game::GameStats::stats.get();
    ASSERT_NE(stats, nullptr);
    EXPECT_TRUE(stats->spawnHouse);

    nlohmann::json saved = nlohmann::json::parse(savedJson());
    EXPECT_TRUE(saved["RunInProgress"].get<bool>());
    // The last checkpoint is the 75 % one: taken every frame while the stage is at 45.0 .. 45.6 s of 60.
    float checkpoint = saved["savedLevelPercentage"].get<float>();
    EXPECT_GE(checkpoint, 45.0f);
    EXPECT_LT(checkpoint, 45.6f);
    EXPECT_EQ(saved["SavedLevelIndicator"].get<int>(), 1);
    EXPECT_EQ(saved["SavedLevelCount"].get<int>(), 1);
}
