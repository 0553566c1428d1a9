#pragma once
// One level of a run played by the scripted, immortal player of the end-to-end tests: from its first
// stage, each timed stage and the boss into their stores, the boss's reward collected, and the store's
// continue into the next level's first stage. Each store visit's save, and the save made leaving it,
// is checked against the run's place, and the store's word of what comes (the boss after stage 2, the
// next level's name after the boss) against its tables.

#include "support/game/game_world.hpp"

#include <functional>

namespace testing_support {

struct LevelRun {
    int level = 1;
    const char* scene = "";      // the level's scene, active when the run starts
    const char* nextScene = "";  // the next level's
    float rewardCoins = 0, rewardCrystals = 0;  // the boss's reward
    // The reward expected is the one the store's reward panel shows, whatever the tuning pays.
    bool rewardAsShown = false;
    // In each store, once its save is checked and the boss's reward collected, before its continue:
    // what the player does there (shops). `stage` is the stage just played.
    std::function<void(int stage)> inStore = {};
};

// Plays the level; returns with the next level's first stage active (test failures otherwise).
void playLevelThroughItsStores(GameWorld& game, const LevelRun& level);

// The continue saves before it raises the level reached: runs until a later save (the new stage's first
// checkpoint) carries `level` to the file, at most `seconds`.
void untilLevelReachedIsSaved(GameWorld& game, int level, double seconds = 30);

}  // namespace testing_support
