// The Dungeon played headless from a save in the Library's last store: continue, both timed stages
// into their stores, the mage goblin beaten, his reward collected, and on into the Frozen Room's first
// stage. The character is immortal; a scripted finger rises, sinks and casts. Each store visit's save,
// and the save made on leaving it, is checked against the run state the scene chain promises.

#include "support/game/game_world.hpp"

#include "game/flow/level_loader_store.hpp"
#include "game/localisation/language_manager_store.hpp"
#include "game/state/game_stats.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

using testing_support::WholeGame;

TEST_F(WholeGame, FromTheLibrarysLastStoreThroughTheDungeonAndTheMageGoblinIntoTheFrozenRoom) {
    testing_support::LogCapture log;
    constexpr int kCrystalsAtStart = 40;
    continueFromLastStore(1, "Level 2 (dungeon)", [](game::GameStats& s) {
        s.crystals = kCrystalsAtStart;
        s.bossDead = true;  // the Wyrm has just fallen: the Dungeon's first stage must not take that for its own boss
    });
    ASSERT_FALSE(HasFatalFailure());
    auto& scenes = world->scenes();
    auto inScene = [&](const char* name) { return [&scenes, name] { return scenes.isActive(name); }; };
    auto* stats = game::GameStats::stats.get();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->LevelIndicator, 2);
    EXPECT_EQ(stats->LevelCount, 1);
    EXPECT_GE(stats->LevelReached, 2);

    struct Visit {
        int stage;               // the stage just played
        int nextLevel, nextCount;  // after the store's continue
        const char* next;        // the scene the continue leads to
    };
    const Visit visits[] = {{1, 2, 2, "Level 2 (dungeon)"}, {2, 2, 3, "Level 2 (dungeon)"}, {3, 3, 1, "Level 3 (Frozen Room)"}};
    float coinsBeforeReward = 0;
    for (const Visit& v : visits) {
        SCOPED_TRACE("stage " + std::to_string(v.stage));
        play(testing_support::flightScript(world->clock().realTime() + 1.0, 600));
        run(600, inScene("Store"));
        ASSERT_TRUE(scenes.isActive("Store"));
        run(1.0);
        // In the store after stage c: the run goes on from the last store exit, which was stage c.
        auto saved = savedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->RunInProgress);
        EXPECT_TRUE(saved->IsInStore);
        EXPECT_EQ(saved->SavedLevelIndicator, 2);
        EXPECT_EQ(saved->SavedLevelCount, v.stage);
        EXPECT_EQ(stats->LevelIndicator, 2);
        EXPECT_EQ(stats->LevelCount, v.stage);
        // The store tells what comes: after stage 2 the boss, after the boss the next level's name.
        auto* loader = world->findComponent<game::LevelLoaderStore>();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->BossLevelImage && loader->LevelName && loader->myLanguageManagerS);
        EXPECT_EQ(loader->BossLevelImage->activeSelf(), v.stage == 2);
        const std::string* named = loader->myLanguageManagerS->levelName(v.nextLevel, game::kEnglish);
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(loader->LevelName->text, *named);
        if (v.stage == 3) {
            EXPECT_TRUE(stats->bossDead);
            EXPECT_FALSE(stats->BossRewardCollected);
            coinsBeforeReward = stats->coins;
            playFromNow("0 tap UI/Boss Reward/Collect\n", 0.3);
            run(1.0);
            EXPECT_TRUE(stats->BossRewardCollected);
            EXPECT_FLOAT_EQ(stats->coins, coinsBeforeReward + 100);
            EXPECT_FLOAT_EQ(stats->crystals, saved->Crystals + 10);
        }
        playFromNow("0 tap UI/Store/Continue\n", 0.3);
        run(20, inScene(v.next));
        ASSERT_TRUE(scenes.isActive(v.next));
        // Leaving the store saves the new level and stage as the place to continue from.
        EXPECT_EQ(stats->LevelIndicator, v.nextLevel);
        EXPECT_EQ(stats->LevelCount, v.nextCount);
        saved = savedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->RunInProgress);
        EXPECT_FALSE(saved->IsInStore);
        EXPECT_EQ(saved->SavedLevelIndicator, v.nextLevel);
        EXPECT_EQ(saved->SavedLevelCount, v.nextCount);
    }
    EXPECT_EQ(stats->LevelReached, 3);
    // The continue saves before it raises the level reached; the Frozen Room's first checkpoint
    // carries it to the file.
    run(30, [&] {
        auto r = savedRecord();
        return r && r->levelReached == 3;
    });
    auto saved = savedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(scenes.isActive("Level 3 (Frozen Room)"));
    EXPECT_EQ(saved->levelReached, 3);
    EXPECT_EQ(saved->SavedLevelIndicator, 3);
    EXPECT_EQ(saved->SavedLevelCount, 1);
    EXPECT_GE(saved->Crystals, kCrystalsAtStart + 10);
    EXPECT_TRUE(saved->BossRewardCollected);
}
