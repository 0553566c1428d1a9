// The side-scroller workload: a dynamic player with a trigger, 300 trigger shots and 40 trigger enemies
// moved by their transform and recycled, 500 sprites and a label changing every frame, run through the
// engine's own frame loop for 3,660 frames at 60 Hz (50 Hz physics). Prints one JSON line with frame
// times, the behaviour counters the reference model predicts, and the heap allocations of the timed
// frames (operator new on the main thread).
//
//   side_scroller_workload [--draw] [--fixed-dt SECONDS] [--trace FILE] [--assets DIR]
//
// Without --draw frames go to the null backend (everything but the pixels); with it they are drawn by
// SDL's software renderer on an off-screen surface.

#include "side_scroller/workload_rules.hpp"
#include "side_scroller/workload_scene.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/null_render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_render_backend.hpp"
#include "support/allocation_counter.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifndef STARHOLLOW_ASSET_DIR
#define STARHOLLOW_ASSET_DIR "assets"
#endif

namespace {

struct Options {
    bool draw = false;
    double fixedDt = 1.0 / 60.0;
    std::string trace;
    std::string assets = STARHOLLOW_ASSET_DIR;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--draw") {
            o.draw = true;
        } else if (a == "--fixed-dt" && hasValue) {
            o.fixedDt = std::atof(argv[++i]);
        } else if (a == "--trace" && hasValue) {
            o.trace = argv[++i];
        } else if (a == "--assets" && hasValue) {
            o.assets = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--draw] [--fixed-dt SECONDS] [--trace FILE] [--assets DIR]\n", argv[0]);
            return false;
        }
    }
    return o.fixedDt > 0;
}

// Writes the model's trace line after every physics step: "n player_y player_hits shot_enemy_hits draws".
class StepTrace : public eng::System {
public:
    StepTrace(std::FILE* out, const eng::Object& player, const workload::Counters& c, const workload::Lcg& rng)
        : out_(out), player_(player), counters_(c), rng_(rng) {}
    void fixedStep(eng::World& world) override {
        std::fprintf(out_, "%llu %.6f %llu %llu %llu\n", (unsigned long long)world.clock().fixedStepCount(),
                     player_.position().y, (unsigned long long)counters_.playerHits,
                     (unsigned long long)counters_.shotEnemyHits, (unsigned long long)rng_.draws());
    }

private:
    std::FILE* out_;
    const eng::Object& player_;
    const workload::Counters& counters_;
    const workload::Lcg& rng_;
};

// SDL's software renderer on a surface: real pixels without a window or a GPU.
struct SoftwareTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool open() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 576, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        return renderer != nullptr;
    }
    ~SoftwareTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

double percentile(std::vector<double> sorted, double p) {
    std::sort(sorted.begin(), sorted.end());
    size_t rank = size_t(std::ceil(p * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) return 2;
    eng::log::setQuiet(true);

    SoftwareTarget target;
    std::unique_ptr<eng::RenderBackend> backend;
    if (opt.draw) {
        if (!target.open()) {
            std::fprintf(stderr, "no software renderer: %s\n", SDL_GetError());
            return 1;
        }
        backend = std::make_unique<eng::SdlRenderBackend>(target.renderer, opt.assets);
    } else {
        backend = std::make_unique<eng::NullRenderBackend>();
    }
    auto* sdl = dynamic_cast<eng::SdlRenderBackend*>(backend.get());

    eng::World world;
    world.emplaceSystem<eng::PhysicsSystem>();
    world.emplaceSystem<eng::RenderSystem>(*backend);
    workload::Lcg rng;
    workload::Counters counters;
    eng::Object& player = workload::buildScene(world, rng, counters, {});

    std::FILE* traceFile = nullptr;
    if (!opt.trace.empty()) {
        traceFile = std::fopen(opt.trace.c_str(), "w");
        if (!traceFile) {
            std::fprintf(stderr, "cannot write %s\n", opt.trace.c_str());
            return 1;
        }
        world.emplaceSystem<StepTrace>(traceFile, player, counters, rng);
    }

    using Clock = std::chrono::steady_clock;
    const int lastFrame = workload::kWarmupFrames + workload::kTimedFrames;
    std::vector<Clock::time_point> marks;
    marks.reserve(workload::kTimedFrames + 1);
    uint64_t framesDrawn = 0;
    std::optional<testing_support::AllocationCounter> allocations;
    for (int k = 1; k <= lastFrame; ++k) {
        if (k == workload::kWarmupFrames + 1) allocations.emplace();
        if (k > workload::kWarmupFrames) marks.push_back(Clock::now());
        world.frame(opt.fixedDt);
        if (sdl) {
            sdl->finishFrame(false);
            ++framesDrawn;
        }
    }
    marks.push_back(Clock::now());
    const uint64_t heapAllocations = allocations->count();
    if (traceFile) std::fclose(traceFile);

    std::vector<double> frameUs;
    frameUs.reserve(workload::kTimedFrames);
    for (size_t i = 1; i < marks.size(); ++i)
        frameUs.push_back(std::chrono::duration<double, std::micro>(marks[i] - marks[i - 1]).count());
    const double wallUs = std::chrono::duration<double, std::micro>(marks.back() - marks.front()).count();
    double finalY = std::round(double(player.position().y) * 1e4) / 1e4;
    if (finalY == 0) finalY = 0;  // no "-0.0"

    std::printf(
        "{\"mean_frame_us\": %.2f, \"p50_frame_us\": %.2f, \"p99_frame_us\": %.2f, \"max_frame_us\": %.2f, "
        "\"timed_wall_ms\": %.3f, \"player_hits\": %llu, \"shot_enemy_hits\": %llu, \"recycles\": %llu, "
        "\"final_player_y\": %.4f, \"physics_steps_total\": %llu, \"timed_frames\": %zu, \"frames_drawn\": %llu, "
        "\"renderer\": \"%s\", \"heap_allocations\": %llu}\n",
        wallUs / double(frameUs.size()), percentile(frameUs, 0.50), percentile(frameUs, 0.99),
        *std::max_element(frameUs.begin(), frameUs.end()), wallUs / 1000.0, (unsigned long long)counters.playerHits,
        (unsigned long long)counters.shotEnemyHits,
        (unsigned long long)(rng.draws() - workload::kShots - workload::kEnemies), finalY,
        (unsigned long long)world.clock().fixedStepCount(), frameUs.size(), (unsigned long long)framesDrawn,
        sdl ? "sdl-software" : "none", (unsigned long long)heapAllocations);
    return 0;
}
