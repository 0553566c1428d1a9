/*
 * Plays one level from its first stage into the next level, checking the save and the live state
 * around each store. A table of three visits drives one loop: fly until the store opens, compare
 * the save, collect the boss's reward after stage three, let the caller shop, then continue and
 * compare again. The second function runs frames until a given level reached shows up in the saved
 * file.
 */
#include "support/game/level_run.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/level_loader_store.hpp"
#include "game/core/stages.hpp"
#include "game/localisation/language_manager_store.hpp"
#include "game/state/game_stats.hpp"
#include "game/store/boss_rewards.hpp"

#include <gtest/gtest.h>

namespace testing_support {

void playLevelThroughItsStores(GameWorld& game, const LevelRun& level) {
    auto& scenes = game.world->scenes();
    auto inScene = [&](const char* name) { return [&scenes, name] { return scenes.isActive(name); }; };
    auto* stats = game::GameStats::stats.get();
    ASSERT_NE(stats, nullptr);
    // A failed ASSERT returns from this function only, so a caller that goes on afterwards must
    // check for a fatal failure itself.
    ASSERT_TRUE(scenes.isActive(level.scene));
    EXPECT_EQ(stats->LevelIndicator, level.level);
    EXPECT_EQ(stats->LevelCount, 1);

    struct Visit {
        int stage;                 // the stage just played
        int nextLevel, nextCount;  // after the store's continue
        const char* next;          // the scene the continue leads to
    };
    // For level 2 the rows lead to level 2 stage 2, level 2 stage 3, and then level 3 stage 1 in
    // nextScene.
    const Visit visits[] = {{1, level.level, 2, level.scene},
                            {2, level.level, 3, level.scene},
                            {3, level.level + 1, 1, level.nextScene}};
    for (const Visit& v : visits) {
        SCOPED_TRACE("stage " + std::to_string(v.stage));
        // The flight starts a second from now and lasts 600 s, so its input outlasts the 600 s
        // wait below.
        game.play(flightScript(game.world->clock().realTime() + 1.0, 600));
        game.run(600, inScene("Store"));
        ASSERT_TRUE(scenes.isActive("Store"));
        game.run(1.0);
        // In the store after stage c: the run goes on from the last store exit, which was stage c.
        auto saved = game.savedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->RunInProgress);
        EXPECT_TRUE(saved->IsInStore);
        EXPECT_EQ(saved->SavedLevelIndicator, level.level);
        EXPECT_EQ(saved->SavedLevelCount, v.stage);
        EXPECT_EQ(stats->LevelIndicator, level.level);
        EXPECT_EQ(stats->LevelCount, v.stage);
        auto* loader = game.world->findComponent<game::LevelLoaderStore>();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->BossLevelImage && loader->LevelName && loader->myLanguageManagerS);
        // Stage 3 is the boss's, so its picture should show only in the store after stage 2.
        EXPECT_EQ(loader->BossLevelImage->activeSelf(), v.stage == 2);
        // The final battle's place has a name of its own, outside the levels' table.
        if (const std::string* named = loader->myLanguageManagerS->levelName(v.nextLevel, game::kEnglish))
            EXPECT_EQ(loader->LevelName->text, *named);
        else
            EXPECT_TRUE(v.nextLevel == game::stages::kLevelCount && !loader->LevelName->text.empty()) << v.nextLevel;
        if (v.stage == 3) {
            EXPECT_TRUE(stats->bossDead);
            EXPECT_FALSE(stats->BossRewardCollected);
            // Taken before the tap on Collect, since stats is the live object and its coins change
            // with the reward.
            const float coins = stats->coins;
            float rewardCoins = level.rewardCoins, rewardCrystals = level.rewardCrystals;
            if (level.rewardAsShown) {
                auto* reward = game.world->findComponent<game::BossRewards>();
                ASSERT_NE(reward, nullptr);
                rewardCoins = static_cast<float>(reward->BossCoinReward);
                rewardCrystals = static_cast<float>(reward->BossCrystalReward);
                EXPECT_GT(rewardCoins, 0);
            }
            // Replaces what is left of the flight script, whose holds and taps would otherwise go
            // on inside the store.
            game.playFromNow("0 tap UI/Boss Reward/Collect\n", 0.3);
            game.run(1.0);
            EXPECT_TRUE(stats->BossRewardCollected);
            EXPECT_FLOAT_EQ(stats->coins, coins + rewardCoins);
            // The crystals are measured from the save read on entering this store, before the
            // reward was collected.
            EXPECT_FLOAT_EQ(stats->crystals, saved->Crystals + rewardCrystals);
        }
        if (level.inStore) {
            level.inStore(v.stage);
            // A fatal failure inside the callback returns from the callback alone, so it is looked
            // for here to stop the level too.
            if (::testing::Test::HasFatalFailure()) return;
        }
        game.playFromNow("0 tap UI/Store/Continue\n", 0.3);
        game.run(20, inScene(v.next));
        ASSERT_TRUE(scenes.isActive(v.next));
        // Leaving the store saves the new level and stage as the place to continue from.
        EXPECT_EQ(stats->LevelIndicator, v.nextLevel);
        EXPECT_EQ(stats->LevelCount, v.nextCount);
        // The earlier record is a copy from before the continue, so the file has to be read again.
        saved = game.savedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->RunInProgress);
        EXPECT_FALSE(saved->IsInStore);
        EXPECT_EQ(saved->SavedLevelIndicator, v.nextLevel);
        EXPECT_EQ(saved->SavedLevelCount, v.nextCount);
    }
    EXPECT_EQ(stats->LevelReached, level.level + 1);
}

void untilLevelReachedIsSaved(GameWorld& game, int level, double seconds) {
    // The save is read and parsed after each frame. Running out of time is not reported as a
    // failure, so a caller that depends on the save has to check it afterwards.
    game.run(seconds, [&] {
        auto r = game.savedRecord();
        return r && r->levelReached == level;
    });
}

}  // namespace testing_support
