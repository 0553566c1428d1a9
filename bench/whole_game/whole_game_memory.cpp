// The memory of the whole game as a player's machine runs it: the end-to-end sitting of
// whole_game_bench (intro, every level, store and boss, the final battle, the credits, the menu again),
// drawn in a window with the sound on, at the fixed step. After every frame it reads the process's
// resident memory; it prints one line per scene visit with its peak and what the renderer and the
// mixer hold when the scene ends, and the run's peak (VmHWM).
//
//     SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy whole_game_memory [WIDTH HEIGHT]
//
// A window on Mesa's software renderer draws a frame in about 8 ms: the sitting's 2,100 game seconds
// take half an hour or more (far more on a busy machine). Stopped (Ctrl+C, kill), it prints the scenes
// it has visited so far.

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/sdl_render_backend.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "support/game/store_visit.hpp"
#include "support/game/whole_game.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double residentMb() {
    static const long pageBytes = ::sysconf(_SC_PAGESIZE);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(pageBytes) / (1024.0 * 1024.0);
}

double peakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct Visit {
    std::string scene;
    int frames = 0;
    double peak = 0;
    double texturesMb = 0;  // resident texture pixels at 4 bytes each, when the visit ended
    size_t textures = 0, clips = 0;
};

void print(const std::vector<Visit>& visits) {
    std::printf("%-24s %8s %12s %9s %12s %6s\n", "scene", "seconds", "peak RSS MB", "textures", "texture MB", "clips");
    for (const Visit& v : visits)
        std::printf("%-24s %8.1f %12.1f %9zu %12.1f %6zu\n", v.scene.c_str(), v.frames / 60.0, v.peak, v.textures,
                    v.texturesMb, v.clips);
}

}  // namespace

int main(int argc, char** argv) {
    eng::log::setQuiet(true);
    ::setenv("STARHOLLOW_ASSET_DIR", STARHOLLOW_ASSET_DIR, 0);
    const std::string folder = (std::filesystem::temp_directory_path() / ("starhollow-memory-" + std::to_string(::getpid()))).string();
    eng::PlatformOptions options{.assetDir = STARHOLLOW_ASSET_DIR, .dataDir = folder};
    if (argc == 3) {
        options.windowWidth = std::atoi(argv[1]);
        options.windowHeight = std::atoi(argv[2]);
    }
    int status = 0;
    {
        eng::Platform platform(options);
        if (!platform.hasWindow() || !platform.sdlBackend()) {
            std::fprintf(stderr, "whole_game_memory: no window (set SDL_VIDEODRIVER=offscreen or a DISPLAY)\n");
            return 2;
        }
        testing_support::GameWorld game;
        std::vector<Visit> visits;
        auto noteFrame = [&] {
            platform.present();
            const std::string& scene = game.world->scenes().activeName();
            if (visits.empty() || visits.back().scene != scene) visits.push_back({.scene = scene});
            Visit& now = visits.back();
            ++now.frames;
            now.peak = std::max(now.peak, residentMb());
            const eng::SdlTextureCache& textures = platform.sdlBackend()->textures();
            now.textures = textures.residentCount();
            now.texturesMb = static_cast<double>(textures.residentPixels()) * 4 / (1024.0 * 1024.0);
            if (auto* audio = game.world->system<eng::AudioSystem>()) now.clips = audio->clips().size();
            if (SDL_QuitRequested()) {
                print(visits);
                std::printf("stopped: peak RSS (VmHWM) %.1f MB\n", peakMb());
                std::error_code ignored;
                std::filesystem::remove_all(game.dataDir, ignored);
                std::filesystem::remove_all(folder, ignored);
                std::fflush(stdout);
                std::_Exit(3);
            }
        };
        game.openOn(platform.renderBackend(), {"immortal"}, noteFrame);
        testing_support::WholeGameRun hooks;
        hooks.inStore = [&game](int, int stage) {
            testing_support::shopInTheStore(game, testing_support::purchaseAfterStage(stage));
        };
        const auto start = std::chrono::steady_clock::now();
        testing_support::playTheWholeGame(game, hooks);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto saved = game.savedRecord();
        const bool done = game.world->scenes().isActive(game::scenes::kMainMenu) && saved &&
                          saved->levelReached == game::stages::kFinalBossBeaten;
        print(visits);
        std::printf("run: %.0f s wall, %.0f game seconds, peak RSS (VmHWM) %.1f MB, %s\n", wall,
                    game.world->clock().realTime(), peakMb(), done ? "reached the credits and the menu" : "DID NOT FINISH");
        game.close();
        status = done ? 0 : 1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}
