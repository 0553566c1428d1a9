// One logic frame of every level at its busiest authored moment, on the null backend (logic, physics,
// animation, the HUD: everything but the pixels). Each level in the table is first played through, its
// timed stages and its boss (the final battle: its fight), by the end-to-end runs' scripted immortal
// player; the moment with the most enemies, enemy shots and the character's shots out at once (over a
// second) is its busiest. The same seed then plays to that moment again and the frames around it are
// timed. The counters say where the moment is and what was out.

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "game/core/tags.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <string>

namespace {

constexpr int kWindow = 60;          // frames the busy-ness is averaged over
constexpr int kTimedFrames = 120;    // timed, from a second before the busiest moment
constexpr double kLongestStage = 240;  // seconds: a boss or the final fight, played this long at most

struct Busy {
    int enemies = 0, enemyShots = 0, playerShots = 0;
    int total() const { return enemies + enemyShots + playerShots; }
};

Busy countBusy(eng::World& world) {
    Busy b;
    b.enemies = static_cast<int>(world.findAllWithTag(game::tags::kEnemy).size());
    b.enemyShots = static_cast<int>(world.findAllWithTag("Enemy proyectile").size());
    b.playerShots = static_cast<int>(world.findAllWithTag(game::tags::kCharacterProyectile).size());
    return b;
}

// A level's stage opened as the level tests open it, with the runs' steady flight from the start.
void openStage(testing_support::GameWorld& game, int level, int stage) {
    game.open({"immortal"});
    game::GameStats& s = game.state();
    s.LevelIndicator = level;
    s.LevelCount = stage;
    game.world->scenes().loadNow(game::scenes::levelScene(level));
    game.play(testing_support::flightScript(0.5, kLongestStage + 10));
}

struct Moment {
    int stage = 1;
    long frame = -1;  // the first frame of the busiest second
    Busy busy;
};

// Plays every stage of the level and finds its busiest second.
Moment findBusiest(int level) {
    Moment best;
    double bestAverage = -1;
    const bool fight = level == game::stages::kLevelCount;
    for (int stage = 1; stage <= (fight ? 1 : game::stages::kBossStage); ++stage) {
        testing_support::GameWorld game;
        openStage(game, level, stage);
        std::deque<int> window;
        int sum = 0;
        const long frames = static_cast<long>(kLongestStage / testing_support::GameWorld::kFrame);
        for (long f = 0; f < frames && game.world->scenes().isActive(game::scenes::levelScene(level)); ++f) {
            game.frames(1);
            const Busy b = countBusy(*game.world);
            window.push_back(b.total());
            sum += b.total();
            if (static_cast<int>(window.size()) > kWindow) {
                sum -= window.front();
                window.pop_front();
            }
            const double average = static_cast<double>(sum) / static_cast<double>(window.size());
            if (static_cast<int>(window.size()) == kWindow && average > bestAverage) {
                bestAverage = average;
                best = {stage, f - kWindow + 1, b};
            }
        }
        game.close();
    }
    return best;
}

void BM_BusiestLevelFrame(benchmark::State& state) {
    eng::log::setQuiet(true);
    ::setenv("STARHOLLOW_ASSET_DIR", STARHOLLOW_ASSET_DIR, 0);  // the tests' fixture reads its assets there
    const int level = static_cast<int>(state.range(0));
    const Moment moment = findBusiest(level);
    if (moment.frame < 0) {
        state.SkipWithError("the level never filled a second of play");
        return;
    }
    testing_support::GameWorld game;
    openStage(game, level, moment.stage);
    const long from = moment.frame + kWindow / 2 - kTimedFrames / 2;
    game.frames(static_cast<int>(std::max(0L, from)));
    Busy busiest;
    for (auto _ : state) {
        game.frames(1);
        state.PauseTiming();
        const Busy b = countBusy(*game.world);
        if (b.total() > busiest.total()) busiest = b;
        state.ResumeTiming();
    }
    state.counters["stage"] = moment.stage;
    state.counters["at_seconds"] = static_cast<double>(moment.frame) * testing_support::GameWorld::kFrame;
    state.counters["enemies"] = busiest.enemies;
    state.counters["enemy_shots"] = busiest.enemyShots;
    state.counters["player_shots"] = busiest.playerShots;
    game.close();
}

// One run per level, by its number (the scene names are constants: safe before main); a fixed count of
// frames around the moment.
const bool registered = [] {
    for (int level = 1; level <= game::stages::kLevelCount; ++level)
        benchmark::RegisterBenchmark(("BM_BusiestLevelFrame/" + std::string(game::scenes::levelScene(level))).c_str(),
                                     BM_BusiestLevelFrame)
            ->Arg(level)
            ->Iterations(kTimedFrames)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
