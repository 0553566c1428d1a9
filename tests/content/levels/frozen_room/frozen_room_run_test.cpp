// The Frozen Room played headless from a save in the Dungeon's last store: continue, both timed stages
// into their stores, the Yeti beaten, its reward collected, and on into the Inner Jungle's first stage.
// The character is immortal; a scripted finger rises, sinks and casts.

#include "support/game/game_world.hpp"
#include "support/game/level_run.hpp"

#include "game/state/game_stats.hpp"

#include <gtest/gtest.h>

using testing_support::WholeGame;

TEST_F(WholeGame, FromTheDungeonsLastStoreThroughTheFrozenRoomAndTheYetiIntoTheInnerJungle) {
    constexpr int kCrystalsAtStart = 50;
    continueFromLastStore(2, "Level 3 (Frozen Room)", [](game::GameStats& s) {
        s.crystals = kCrystalsAtStart;
        s.bossDead = true;  // the mage goblin has just fallen
    });
    ASSERT_FALSE(HasFatalFailure());
    playLevelThroughItsStores(*this, {.level = 3, .scene = "Level 3 (Frozen Room)",
                                      .nextScene = "Level 4 (Inner Jungle)", .rewardCoins = 125, .rewardCrystals = 15});
    ASSERT_FALSE(HasFatalFailure());
    untilLevelReachedIsSaved(*this, 4);
    auto saved = savedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(world->scenes().isActive("Level 4 (Inner Jungle)"));
    EXPECT_EQ(saved->levelReached, 4);
    EXPECT_EQ(saved->SavedLevelIndicator, 4);
    EXPECT_EQ(saved->SavedLevelCount, 1);
    EXPECT_GE(saved->Crystals, kCrystalsAtStart + 15);
    EXPECT_TRUE(saved->BossRewardCollected);
}
