// One frame of the Library's stage 1 at its busiest: every pool filled, the character's missiles,
// radishes, kicks and hit sparks all in flight, forty-odd enemy shots coming, the enemy waves of the
// stage and the HUD. Measured on the null backend (logic, physics, animation, everything but the
// pixels), drawn through the software renderer as the headless screenshots draw, and drawn in a
// 1280x720 window as a player without a graphics card sees it (Mesa's software OpenGL).

#include "content/content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/null_render_backend.hpp"
#include "engine/render/sdl_render_backend.hpp"
#include "game/core/tags.hpp"
#include "game/core/object_pooler.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Enemy shot pools grown past what the stage authors, so that about forty shots are out at once.
struct ShotPool {
    const char* tag;
    int size;
    bool everyChild;
};
constexpr ShotPool kShotPools[] = {{"FireBallBook", 16, false}, {"IceLanceBook", 8, true}, {"ElectricBallBook", 16, false}};
const std::string_view kPowerPools[] = {game::tags::kCarrotMissle, game::tags::kRadishMissle,
                                        game::tags::kKickReflect,
                                        game::tags::kCollisionParticles};

class BusyLibraryStage {
public:
    explicit BusyLibraryStage(eng::RenderBackend& backend)
        : dataDir_((std::filesystem::temp_directory_path() / ("starhollow-bench-" + std::to_string(::getpid())))
                       .string()),
          storage_((std::filesystem::create_directories(dataDir_), dataDir_)),
          services_{backend, storage_, STARHOLLOW_ASSET_DIR, true, {"immortal"}} {
        eng::log::setQuiet(true);
        world_.random().setSeed(20261223);
        content::installEngineLayers(world_, services_);
        content::registerContent(world_, services_);
        content::ensureGameState(world_, services_);
        world_.scenes().loadNow("Level 1 (Library)");
        // Before the first frame fills them: every power's pool, whatever the run carries, and bigger shot pools.
        if (auto* pooler = world_.findComponent<game::ObjectPooler>(true)) {
            for (auto& p : pooler->pools) {
                p.Power = false;
                for (const ShotPool& s : kShotPools)
                    if (p.tag == s.tag) p.size = s.size;
            }
        }
        for (int i = 0; i < 600; ++i) step();  // the flight in, the first waves, every pool out at least once
    }
    ~BusyLibraryStage() {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    // One frame, with a copy of every pool handed out first: each copy is taken over a pool's size in
    // frames later, so every pool stays wholly in flight.
    void step() {
        game::ObjectPooler* pooler = game::ObjectPooler::Instance.get();
        eng::Object* character = world_.find("Character");
        if (pooler && character) {
            const eng::Vec3 at = character->position();
            const float lane = static_cast<float>(frames_ % 9) - 4.0f;
            for (std::string_view tag : kPowerPools) pooler->SpawnFromPool(tag, at + eng::Vec3{0.5f, lane * 0.2f, 0}, {});
            for (const ShotPool& s : kShotPools)
                pooler->SpawnFromPool(s.tag, at + eng::Vec3{8.0f, lane, 0}, {}, true, s.everyChild);
        }
        world_.frame(kFrame);
        ++frames_;
    }

    size_t activeWithTag(std::string_view tag) const { return world_.findAllWithTag(tag).size(); }

private:
    std::string dataDir_;
    eng::Storage storage_;
    content::Services services_;
    eng::World world_;
    long frames_ = 0;
};

void report(benchmark::State& state, const BusyLibraryStage& stage) {
    state.counters["player_shots"] = static_cast<double>(stage.activeWithTag(game::tags::kCharacterProyectile));
    state.counters["enemy_shots"] = static_cast<double>(stage.activeWithTag("Enemy proyectile"));
    state.counters["enemies"] = static_cast<double>(stage.activeWithTag(game::tags::kEnemy));
}

void BM_BusyLibraryFrameNullBackend(benchmark::State& state) {
    eng::NullRenderBackend backend;
    BusyLibraryStage stage(backend);
    for (auto _ : state) stage.step();
    report(state, stage);
}
// A fixed count: each run builds the stage anew and plays its warm-up, and the stage moves on as it runs.
BENCHMARK(BM_BusyLibraryFrameNullBackend)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void BM_BusyLibraryFrameSoftwareRenderer(benchmark::State& state) {
    eng::log::setQuiet(true);
    eng::Platform platform(eng::PlatformOptions{.headless = true, .wantFramesDrawn = true, .assetDir = STARHOLLOW_ASSET_DIR});
    BusyLibraryStage stage(platform.renderBackend());
    for (auto _ : state) {
        stage.step();
        platform.present();
    }
    report(state, stage);
}
BENCHMARK(BM_BusyLibraryFrameSoftwareRenderer)->Iterations(300)->Unit(benchmark::kMillisecond);

// The window's driver is the environment's: SDL_VIDEODRIVER=offscreen gives a window drawn by Mesa's
// OpenGL with no display at all, DISPLAY=:N SDL_VIDEODRIVER=x11 one on an X server (Xvfb).
void BM_BusyLibraryFrameWindow(benchmark::State& state) {
    eng::log::setQuiet(true);
    eng::Platform platform(eng::PlatformOptions{.assetDir = STARHOLLOW_ASSET_DIR, .windowWidth = 1280, .windowHeight = 720});
    if (!platform.hasWindow() || !platform.drawsFrames()) {
        state.SkipWithError("no window: set SDL_VIDEODRIVER (offscreen, or x11 with a DISPLAY)");
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(platform.window()), &info);
    state.SetLabel(info.name ? info.name : "?");
    BusyLibraryStage stage(platform.renderBackend());
    eng::Input ignored;
    const eng::SdlTextureCache::Counts before = platform.sdlBackend()->textures().counts();
    for (auto _ : state) {
        platform.pollEvents(ignored);
        stage.step();
        platform.present();
    }
    report(state, stage);
    const eng::Vec2 canvas = platform.sdlBackend()->canvasPixels();
    state.counters["canvas_width"] = canvas.x;
    state.counters["canvas_height"] = canvas.y;
    // Pictures made while measured: a steady frame should make none.
    const eng::SdlTextureCache::Counts& after = platform.sdlBackend()->textures().counts();
    state.counters["rasterised"] = static_cast<double>(after.svgRasterisations - before.svgRasterisations +
                                                       after.textRasterisations - before.textRasterisations);
}
BENCHMARK(BM_BusyLibraryFrameWindow)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
