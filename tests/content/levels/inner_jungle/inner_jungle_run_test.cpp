// The Inner Jungle played headless from a save in the Frozen Room's last store: continue, both timed
// stages into their stores, the carnivorous plant beaten, its reward collected, and on into the
// Steampunk Portal Room's first stage. The character is immortal; a scripted finger rises, sinks and
// casts. Each store visit's save, and the save made on leaving it, is checked against the run state the
// scene chain promises.

#include "support/game/game_world.hpp"

#include "game/flow/level_loader_store.hpp"
#include "game/localisation/language_manager_store.hpp"
#include "game/state/game_stats.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

using testing_support::WholeGame;

TEST_F(WholeGame, FromTheFrozenRoomsLastStoreThroughTheCarnivorousPlantIntoTheSteampunkPortalRoom) {
    testing_support::LogCapture log;
    constexpr int kCrystalsAtStart = 60;
    continueFromLastStore(3, "Level 4 (Inner Jungle)", [](game::GameStats& s) {
        s.crystals = kCrystalsAtStart;
        s.bossDead = true;  // the Frozen Room's boss has just fallen: not the plant's death
    });
    ASSERT_FALSE(HasFatalFailure());
    auto& scenes = world->scenes();
    auto inScene = [&](const char* name) { return [&scenes, name] { return scenes.isActive(name); }; };
    auto* stats = game::GameStats::stats.get();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->LevelIndicator, 4);
    EXPECT_EQ(stats->LevelCount, 1);

    struct Visit {
        int stage;                 // the stage just played
        int nextLevel, nextCount;  // after the store's continue
        const char* next;          // the scene the continue leads to
    };
    const Visit visits[] = {{1, 4, 2, "Level 4 (Inner Jungle)"},
                            {2, 4, 3, "Level 4 (Inner Jungle)"},
                            {3, 5, 1, "Level 5 (SteampunkPortalRoom)"}};
    for (const Visit& v : visits) {
        SCOPED_TRACE("stage " + std::to_string(v.stage));
        play(testing_support::flightScript(world->clock().realTime() + 1.0, 400));
        run(400, inScene("Store"));
        ASSERT_TRUE(scenes.isActive("Store"));
        run(1.0);
        auto saved = savedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->RunInProgress);
        EXPECT_TRUE(saved->IsInStore);
        EXPECT_EQ(saved->SavedLevelIndicator, 4);
        EXPECT_EQ(saved->SavedLevelCount, v.stage);
        EXPECT_EQ(stats->LevelCount, v.stage);
        // After the second stage the store announces the boss; after the boss it names the next level.
        auto* loader = world->findComponent<game::LevelLoaderStore>();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->BossLevelImage && loader->LevelName && loader->myLanguageManagerS);
        EXPECT_EQ(loader->BossLevelImage->activeSelf(), v.stage == 2);
        const std::string* named = loader->myLanguageManagerS->levelName(v.nextLevel, game::kEnglish);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(loader->LevelName->text, *named);
        if (v.stage == 3) {
            EXPECT_TRUE(stats->bossDead);
            EXPECT_TRUE(log.contains("loading Store"));
            EXPECT_FALSE(stats->BossRewardCollected);
            const float coins = stats->coins;
            playFromNow("0 tap UI/Boss Reward/Collect\n", 0.3);
            run(1.0);
            EXPECT_TRUE(stats->BossRewardCollected);
            EXPECT_FLOAT_EQ(stats->coins, coins + 150);
            EXPECT_FLOAT_EQ(stats->crystals, saved->Crystals + 20);
        }
        playFromNow("0 tap UI/Store/Continue\n", 0.3);
        run(20, inScene(v.next));
        ASSERT_TRUE(scenes.isActive(v.next));
        EXPECT_EQ(stats->LevelIndicator, v.nextLevel);
        EXPECT_EQ(stats->LevelCount, v.nextCount);
        saved = savedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->RunInProgress);
        EXPECT_FALSE(saved->IsInStore);
        EXPECT_EQ(saved->SavedLevelIndicator, v.nextLevel);
        EXPECT_EQ(saved->SavedLevelCount, v.nextCount);
    }
    // The continue saves before it raises the level reached; the next level's first checkpoint carries it.
    run(30, [&] {
        auto r = savedRecord();
        return r && r->levelReached == 5;
    });
    auto saved = savedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(scenes.isActive("Level 5 (SteampunkPortalRoom)"));
    EXPECT_EQ(saved->levelReached, 5);
    EXPECT_EQ(saved->SavedLevelIndicator, 5);
    EXPECT_EQ(saved->SavedLevelCount, 1);
    EXPECT_GE(saved->Crystals, kCrystalsAtStart + 20);
    EXPECT_TRUE(saved->BossRewardCollected);
}
