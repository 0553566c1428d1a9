#pragma once
// The whole game as one player's first sitting plays it, for the end-to-end test and the speed
// benchmark: from the intro on a fresh data folder, the language prompt, the main menu's start, every
// level's timed stages, stores and boss (through playLevelThroughItsStores), the final battle, the
// credits watched to their end and the main menu again. The scripted player is the end-to-end runs'
// steady flight; it reacts to what the game shows (the scene that is active, the store's offers), never
// to fixed times, so retuned stages and bosses still play through.

#include "support/game/game_world.hpp"

#include <functional>

namespace testing_support {

struct WholeGameRun {
    // In each store, as LevelRun::inStore, with the level too.
    std::function<void(int level, int stage)> inStore = {};
    // Once the credits have started, before they are watched.
    std::function<void()> atTheCredits = {};
};

// The game must be open on a data folder (WholeGame's); returns in the main menu after the credits
// (test failures otherwise).
void playTheWholeGame(GameWorld& game, const WholeGameRun& hooks = {});

// The intro skipped, in the main menu once its opening has played.
void throughTheIntro(GameWorld& game);

}  // namespace testing_support
