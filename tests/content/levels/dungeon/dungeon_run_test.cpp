// The Dungeon played headless from a save in the Library's last store: continue, both timed stages
// into their stores, the mage goblin beaten, his reward collected, and on into the Frozen Room's first
// stage. The character is immortal; a scripted finger rises, sinks and casts. Each store visit's save,
// and the save made on leaving it, is checked against the run state the scene chain promises.

#include "support/game/game_world.hpp"

#include "game/state/game_stats.hpp"
#include "support/game/level_run.hpp"

#include <gtest/gtest.h>

using testing_support::WholeGame;

TEST_F(WholeGame, FromTheLibrarysLastStoreThroughTheDungeonAndTheMageGoblinIntoTheFrozenRoom) {
    constexpr int kCrystalsAtStart = 40;
    continueFromLastStore(1, "Level 2 (dungeon)", [](game::GameStats& s) {
        s.crystals = kCrystalsAtStart;
        s.bossDead = true;  // the Wyrm has just fallen: the Dungeon's first stage must not take that for its own boss
    });
    ASSERT_FALSE(HasFatalFailure());
    playLevelThroughItsStores(*this, {.level = 2, .scene = "Level 2 (dungeon)", .nextScene = "Level 3 (Frozen Room)",
                                      .rewardCoins = 100, .rewardCrystals = 10});
    ASSERT_FALSE(HasFatalFailure());
    untilLevelReachedIsSaved(*this, 3);
    auto saved = savedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(world->scenes().isActive("Level 3 (Frozen Room)"));
    EXPECT_EQ(saved->levelReached, 3);
    EXPECT_EQ(saved->SavedLevelIndicator, 3);
    EXPECT_EQ(saved->SavedLevelCount, 1);
    EXPECT_GE(saved->Crystals, kCrystalsAtStart + 10);
    EXPECT_TRUE(saved->BossRewardCollected);
}
