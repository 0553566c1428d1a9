// What an enemy group costs to bring on and take off, built fresh each time against handed out again
// as a recycled copy: the work the group spawners do every few seconds of a stage.

#include "content/content.hpp"
#include "content/levels/library/library_enemies.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/null_render_backend.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

void groupComesAndGoes(benchmark::State& state, bool recycle) {
    eng::log::setQuiet(true);
    eng::NullRenderBackend backend;
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("starhollow-bench-groups-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    eng::Storage storage(dir);
    content::Services services{backend, storage, STARHOLLOW_ASSET_DIR, true, {"immortal"}};
    eng::World world;
    content::installEngineLayers(world, services);
    content::registerLibraryEnemyTemplates(world.templates());
    const eng::Template* found = world.templates().find("Prefabs/Library Storm");
    if (!found) {
        state.SkipWithError("no template Prefabs/Library Storm");
        return;
    }
    eng::Template group = *found;
    group.recycle = recycle;
    world.prewarm(group, 1);
    for (auto _ : state) {
        eng::Object& g = world.instantiate(group, {4, 2, 0});
        world.frame(kFrame);  // onStart, the first animation step
        world.destroy(g);
        world.frame(kFrame);
    }
    std::filesystem::remove_all(dir);
}

void BM_EnemyGroupBuiltFresh(benchmark::State& state) { groupComesAndGoes(state, false); }
void BM_EnemyGroupRecycled(benchmark::State& state) { groupComesAndGoes(state, true); }

BENCHMARK(BM_EnemyGroupBuiltFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemyGroupRecycled)->Unit(benchmark::kMicrosecond);

}  // namespace
