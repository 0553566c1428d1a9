// What one save and one load cost. The game saves at every checkpoint, purchase and timed-reward
// tick, so a save (both files, each written safely) must stay well under a millisecond.

#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "content/state/game_state.hpp"
#include "engine/core/log.hpp"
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

void SaveStats(benchmark::State& state) {
    eng::log::setQuiet(true);
    SaveFolder folder;
    eng::Storage storage(folder.path.string(), static_cast<eng::Storage::Durability>(state.range(0)));
    eng::World world;
    game::GameStats& stats = content::addGameState(world.create("GameStats"), storage);
    float coins = 0;
    for (auto _ : state) {
        stats.coins = ++coins;
        stats.SaveStats();
    }
    state.SetLabel(state.range(0) == 0 ? "synced" : state.range(0) == 1 ? "ordered (the game's)" : "rename only");
}
BENCHMARK(SaveStats)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
