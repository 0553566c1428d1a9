#include "support/game/game_world.hpp"

#include "app/game_loop.hpp"
#include "game/core/scenes.hpp"
#include "game/state/game_stats.hpp"
#include "game/state/save_json.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace testing_support {

void GameWorld::open(std::vector<std::string> testFlags) {
    static int runs = 0;
    dataDir = (std::filesystem::temp_directory_path() /
               ("starhollow-game-" + std::to_string(::getpid()) + "-" + std::to_string(runs++)))
                  .string();
    std::filesystem::create_directories(dataDir);
    backend = std::make_unique<eng::NullRenderBackend>();
    storage = std::make_unique<eng::Storage>(dataDir);
    const char* assets = std::getenv("STARHOLLOW_ASSET_DIR");
    services = std::make_unique<content::Services>(
        content::Services{*backend, *storage, assets ? assets : "assets", true, std::move(testFlags)});
    world = std::make_unique<eng::World>();
    world->random().setSeed(20261223);
    content::installEngineLayers(*world, *services);
    content::registerContent(*world, *services);
}

void GameWorld::close() {
    world.reset();
    services.reset();
    storage.reset();  // its writer finishes before the folder goes
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

game::GameStats& GameWorld::state() {
    content::ensureGameState(*world, *services);
    return *game::GameStats::stats;
}

void GameWorld::openLevel(int level, int stage, const std::function<void(game::GameStats&)>& setUp) {
    game::GameStats& s = state();
    s.LevelIndicator = level;
    s.LevelCount = stage;
    if (setUp) setUp(s);
    ASSERT_TRUE(world->scenes().loadNow(game::scenes::levelScene(level)));
    frames(1);
}

void GameWorld::frames(int n) {
    auto locate = content::controlLocator(*world);
    for (int i = 0; i < n; ++i) {
        if (script) script->play(world->clock().realTime() + kFrame, world->input(), locate);
        world->frame(kFrame);
    }
}

void GameWorld::display(const std::vector<double>& frameTimes, double seconds) {
    const double end = world->clock().realTime() + seconds;
    auto locate = content::controlLocator(*world);
    eng::FramePacer pacer;
    for (size_t i = 0; world->clock().realTime() + 1e-9 < end; ++i)
        app::displayFrame(*world, pacer, script ? &*script : nullptr, frameTimes[i % frameTimes.size()], locate);
}

void GameWorld::play(const std::string& scriptText) {
    std::string error;
    script = eng::InputScript::parse(scriptText, error);
    ASSERT_TRUE(script) << error;
}

void GameWorld::run(double seconds, const std::function<bool()>& until) {
    const double end = world->clock().realTime() + seconds;
    auto locate = content::controlLocator(*world);
    while (world->clock().realTime() + 1e-9 < end) {
        if (script) script->play(world->clock().realTime() + kFrame, world->input(), locate);
        world->frame(kFrame);
        if (until && until()) return;
    }
}

void GameWorld::tap(std::string_view path) {
    play(std::to_string(world->clock().realTime() + kFrame) + " tap " + std::string(path) + "\n");
    run(0.1);
}

std::string GameWorld::savedJson() const {
    storage->drain();
    std::ifstream in(dataDir + "/player.text");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<game::SaveRecord> GameWorld::savedRecord() const {
    const std::string text = savedJson();
    if (text.empty()) return std::nullopt;
    return game::readSaveJson(text).record;
}

}  // namespace testing_support
