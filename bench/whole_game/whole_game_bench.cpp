// The whole game played headless at the fixed step, as the end-to-end test plays it: from the intro on a
// fresh data folder through every level, store and boss, the final battle and the credits, back to the
// main menu. Reports how many times faster than real time the game ran (the game's seconds over the
// wall clock's, and over the process's CPU seconds, which a machine busy with other work does not
// inflate), and the game's seconds; the logic only, on the null backend.

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "support/game/store_visit.hpp"
#include "support/game/whole_game.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

void BM_WholeGame(benchmark::State& state) {
    eng::log::setQuiet(true);
    ::setenv("STARHOLLOW_ASSET_DIR", STARHOLLOW_ASSET_DIR, 0);  // the tests' fixture reads its assets there
    for (auto _ : state) {
        testing_support::GameWorld game;
        game.open({"immortal"});
        testing_support::WholeGameRun hooks;
        hooks.inStore = [&game](int, int stage) {
            testing_support::shopInTheStore(game, testing_support::purchaseAfterStage(stage));
        };
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        testing_support::playTheWholeGame(game, hooks);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double played = game.world->clock().realTime();
        const auto saved = game.savedRecord();
        const bool done = game.world->scenes().isActive(game::scenes::kMainMenu) && saved &&
                          saved->levelReached == game::stages::kFinalBossBeaten;
        game.close();
        if (!done) {
            state.SkipWithError("the sitting did not reach the credits and the menu");
            return;
        }
        state.counters["game_seconds"] = played;
        state.counters["times_real_time"] = played / wall;
        state.counters["times_real_time_cpu"] = played / cpu;
    }
}
BENCHMARK(BM_WholeGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
