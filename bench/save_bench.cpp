// What one save and one load cost. The game saves at every checkpoint, purchase and timed-reward
// tick, as often as every frame: what the frame pays for a save must stay a few microseconds, and the
// time until a save is on the device is the writer thread's.

#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "content/state/game_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/storage_files.hpp"
#include "engine/core/world.hpp"
#include "game/state/save_json.hpp"
#include "game/state/save_legacy.hpp"

namespace {

namespace fs = std::filesystem;

struct SaveFolder {
    fs::path path = fs::temp_directory_path() / ("save_bench_" + std::to_string(::getpid()));
    SaveFolder() { fs::create_directories(path); }
    ~SaveFolder() { fs::remove_all(path); }
};

game::SaveRecord busyRecord() {
    game::SaveRecord r;
    r.Crystals = 1234.5f;
    r.Coins = 987.25f;
    r.TimedRewardLastDate = static_cast<std::int64_t>(0x8000'0000'0000'0000ull | 638'400'000'000'000'000ull);
    r.AchivementConditions.assign(17, true);
    r.MusicVolume = 0.7f;
    return r;
}

const char* durabilityName(int64_t d) { return d == 0 ? "synced (the game's)" : d == 1 ? "ordered" : "rename only"; }

// What a save costs the frame: GameStats::SaveStats hands both files' bytes to the writer thread and
// returns. Saves follow each other as fast as they can, faster than the writer can write, so a newer save
// supersedes the one waiting: the counters say how many reached the disk, and how many file-system calls
// the frame's own thread made (none).
void SaveOnTheFrame(benchmark::State& state) {
    eng::log::setQuiet(true);
    SaveFolder folder;
    eng::Storage storage(folder.path.string(), static_cast<eng::Storage::Durability>(state.range(0)));
    eng::World world;
    game::GameStats& stats = content::addGameState(world.create("GameStats"), storage);
    stats.SaveStats();
    storage.drain();
    float coins = 0;
    const std::size_t callsBefore = eng::storage_files::callsOnThisThread();
    for (auto _ : state) {
        stats.coins = ++coins;
        stats.SaveStats();
    }
    const double calls = static_cast<double>(eng::storage_files::callsOnThisThread() - callsBefore);
    storage.drain();
    state.counters["frame fs calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
    state.SetLabel(durabilityName(state.range(0)));
}
BENCHMARK(SaveOnTheFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// From a save asked for to both files on the device (at that durability): the hand-over, the writer
// waking, and its two crash-safe replaces, waited for with drain().
void SaveUntilDurable(benchmark::State& state) {
    eng::log::setQuiet(true);
    SaveFolder folder;
    eng::Storage storage(folder.path.string(), static_cast<eng::Storage::Durability>(state.range(0)));
    eng::World world;
    game::GameStats& stats = content::addGameState(world.create("GameStats"), storage);
    float coins = 0;
    for (auto _ : state) {
        stats.coins = ++coins;
        stats.SaveStats();
        storage.drain();
    }
    state.SetLabel(durabilityName(state.range(0)));
}
BENCHMARK(SaveUntilDurable)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same whole save written on the caller's own thread, as the save tool writes (and the frame did
// before the writer thread).
void SaveOnTheCallersThread(benchmark::State& state) {
    eng::log::setQuiet(true);
    SaveFolder folder;
    eng::Storage storage(folder.path.string(), {.durability = static_cast<eng::Storage::Durability>(state.range(0)),
                                                .writer = eng::Storage::Writer::Caller});
    eng::World world;
    game::GameStats& stats = content::addGameState(world.create("GameStats"), storage);
    float coins = 0;
    for (auto _ : state) {
        stats.coins = ++coins;
        stats.SaveStats();
    }
    state.SetLabel(durabilityName(state.range(0)));
}
BENCHMARK(SaveOnTheCallersThread)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

void LoadPlayer(benchmark::State& state) {
    eng::log::setQuiet(true);
    SaveFolder folder;
    eng::Storage storage(folder.path.string());
    {
        eng::World world;
        content::addGameState(world.create("GameStats"), storage).SaveStats();
    }
    eng::World world;
    game::GameStats& stats = content::addGameState(world.create("GameStats"), storage);
    for (auto _ : state) stats.LoadPlayer();
}
BENCHMARK(LoadPlayer)->Unit(benchmark::kMicrosecond);

void EncodeAndDecode(benchmark::State& state) {
    const game::SaveRecord record = busyRecord();
    const bool json = state.range(0) == 0;
    for (auto _ : state) {
        auto bytes = json ? game::writeSaveJson(record) : game::writeLegacySave(record);
        auto back = json ? game::readSaveJson(bytes) : game::readLegacySave(bytes);
        benchmark::DoNotOptimize(back);
    }
    state.SetLabel(json ? "JSON" : "legacy");
}
BENCHMARK(EncodeAndDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A save's bytes alone, built into a new string each time or into a buffer kept between saves, as
// GameStats and DataManager keep theirs.
void EncodeSave(benchmark::State& state) {
    const game::SaveRecord record = busyRecord();
    const bool json = state.range(0) == 0, kept = state.range(1) == 1;
    std::string bytes;
    for (auto _ : state) {
        if (kept && json) game::writeSaveJson(record, bytes);
        else if (kept) game::writeLegacySave(record, bytes);
        else bytes = json ? game::writeSaveJson(record) : game::writeLegacySave(record);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel(std::string(json ? "JSON" : "legacy") + (kept ? ", kept buffer" : ", new string"));
}
BENCHMARK(EncodeSave)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kNanosecond);

}  // namespace
