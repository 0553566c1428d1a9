/*
 * Builds a complete game on a temporary data folder, steps it with scripted input and reads its
 * save back. Opening makes the folder and the null backend, then build() creates the storage, the
 * services made from it and the world set up with them; restart() and close() take these down in
 * reverse. The stepping methods share one pattern: feed the script, advance the world, call the
 * after-frame hook. play() and playFromNow() only replace the script, so its input takes effect
 * once frames are run.
 */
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

void GameWorld::openOn(eng::RenderBackend& render, std::vector<std::string> testFlags, std::function<void()> afterFrame) {
    drawInto_ = &render;
    afterFrame_ = std::move(afterFrame);
    open(std::move(testFlags));
}

void GameWorld::open(std::vector<std::string> testFlags) {
    static int runs = 0;
    // The process id keeps apart test programs running side by side, and the counter keeps apart
    // the worlds opened within one process.
    dataDir = (std::filesystem::temp_directory_path() /
               ("starhollow-game-" + std::to_string(::getpid()) + "-" + std::to_string(runs++)))
                  .string();
    std::filesystem::create_directories(dataDir);
    backend = std::make_unique<eng::NullRenderBackend>();
    build(std::move(testFlags));
}

void GameWorld::build(std::vector<std::string> testFlags) {
    storage = std::make_unique<eng::Storage>(dataDir);
    const char* assets = std::getenv("STARHOLLOW_ASSET_DIR");
    eng::RenderBackend& render = drawInto_ ? *drawInto_ : *backend;
    services = std::make_unique<content::Services>(
        content::Services{render, *storage, assets ? assets : "assets", drawInto_ == nullptr, std::move(testFlags)});
    world = std::make_unique<eng::World>();
    // A fixed seed makes the world's random draws repeat from one run to the next.
    world->random().setSeed(20261223);
    content::installEngineLayers(*world, *services);
    content::registerContent(*world, *services);
}

void GameWorld::restart() {
    // The flags live in the services, so they are copied out before the reset destroys them.
    std::vector<std::string> flags = services ? services->testFlags : std::vector<std::string>{};
    world.reset();
    services.reset();
    storage.reset();  // its writer finishes: the files are as a quit game leaves them
    build(std::move(flags));
}

void GameWorld::close() {
    world.reset();
    services.reset();
    storage.reset();  // its writer finishes before the folder goes
    // Taking an error code keeps a folder that can't be removed from throwing during a test's
    // tear-down.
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
    // Runs after the level and stage are set, so it can override them, and before the scene loads,
    // so the scene starts with its values in place.
    if (setUp) setUp(s);
    ASSERT_TRUE(world->scenes().loadNow(game::scenes::levelScene(level)));
    frames(1);
}

void GameWorld::continueFromLastStore(int level, const char* next, const std::function<void(game::GameStats&)>& setUp) {
    ASSERT_TRUE(world->scenes().loadNow(content::kFirstScene));
    {
        game::GameStats& s = state();
        s.RunInProgress = true;
        s.isInStore = true;
        s.LevelIndicator = s.SavedLevelIndicator = level;
        s.LevelCount = s.SavedLevelCount = 3;
        s.LevelReached = level;
        s.BossRewardCollected = true;
        if (setUp) setUp(s);
        // setUp has run by now, so its changes reach the save that the menu's Continue picks up
        // below.
        s.SaveStats();
    }
    auto& chain = world->scenes();
    // The inner lambda copies the name because the outer parameter is gone by the time run() calls
    // it. The text behind the view still has to outlive the wait.
    auto inScene = [&chain](std::string_view name) { return [&chain, name] { return chain.isActive(name); }; };
    play("1.0 tap UI/Skip\n");
    run(10, inScene(game::scenes::kMainMenu));
    ASSERT_TRUE(chain.isActive(game::scenes::kMainMenu));
    run(1.5);  // the menu's own opening
    playFromNow("0 tap UI/Select Language/Confirm\n0.4 tap UI/Main Menu/Continue\n");
    run(15, inScene(game::scenes::kStore));
    ASSERT_TRUE(chain.isActive(game::scenes::kStore));
    run(1.5);
    playFromNow("0 tap UI/Store/Continue\n");
    run(20, inScene(next));
    ASSERT_TRUE(chain.isActive(next));
}

void GameWorld::frames(int n) {
    auto locate = content::controlLocator(*world);
    for (int i = 0; i < n; ++i) {
        // The script is given the time one frame ahead of the clock, before the frame runs, so
        // input due within this step is in place for it.
        if (script) script->play(world->clock().realTime() + kFrame, world->input(), locate);
        world->frame(kFrame);
        if (afterFrame_) afterFrame_();
    }
}

void GameWorld::display(const std::vector<double>& frameTimes, double seconds) {
    const double end = world->clock().realTime() + seconds;
    auto locate = content::controlLocator(*world);
    eng::FramePacer pacer;
    for (size_t i = 0; world->clock().realTime() + 1e-9 < end; ++i) {
        // The lengths are reused in a circle, so {0.01, 0.02} gives 0.01, 0.02, 0.01 and so on;
        // the list must not be empty, as its size is the divisor.
        app::displayFrame(*world, pacer, {script ? &*script : nullptr, locate}, frameTimes[i % frameTimes.size()]);
        if (afterFrame_) afterFrame_();
    }
}

void GameWorld::play(const std::string& scriptText) {
    std::string error;
    // The old script is replaced even when the new text doesn't parse; then none is left to play
    // and the test fails with the parser's message.
    script = eng::InputScript::parse(scriptText, error);
    ASSERT_TRUE(script) << error;
}

void GameWorld::run(double seconds, const std::function<bool()>& until) {
    const double end = world->clock().realTime() + seconds;
    auto locate = content::controlLocator(*world);
    // The 1e-9 absorbs rounding in the summed frame times, which could otherwise add a frame: 0.1
    // s should be six steps of 1/60 s, not seven.
    while (world->clock().realTime() + 1e-9 < end) {
        if (script) script->play(world->clock().realTime() + kFrame, world->input(), locate);
        world->frame(kFrame);
        if (afterFrame_) afterFrame_();
        // Checked after a frame, so with a positive time at least one frame runs even if the
        // condition already held.
        if (until && until()) return;
    }
}

void GameWorld::playFromNow(const std::string& scriptText, double delay) {
    const double from = world->clock().realTime() + delay;
    std::string shifted;
    std::istringstream in(scriptText);
    for (std::string line; std::getline(in, line);) {
        const auto space = line.find(' ');
        // Blank lines, comments and lines without a space carry no timed action and are dropped.
        if (line.empty() || line[0] == '#' || space == std::string::npos) continue;
        // Only the leading time is moved: with from at 12.5, "0.4 tap X" becomes "12.900000 tap
        // X". The text before the first space must be a number, or stod throws.
        shifted += std::to_string(from + std::stod(line.substr(0, space))) + line.substr(space) + "\n";
    }
    play(shifted);
}

std::string flightScript(double from, double seconds, Flight rhythm) {
    std::string s;
    if (!rhythm.sweep.empty()) {
        size_t i = 0;
        // Each round lasts its hold plus sink. From 1.0 with a sweep of 0.2 then 0.6 and sink
        // 0.55, the first hold is at 1.0, its taps at 1.25 and 1.45, and the next hold at 1.75. A
        // sink above 0.25 keeps the lines in time order.
        for (double t = from; t < from + seconds; ++i) {
            const double hold = rhythm.sweep[i % rhythm.sweep.size()];
            s += std::to_string(t) + " hold " + std::to_string(hold) + "\n";
            s += std::to_string(t + hold + 0.05) + " tap UI/HUD/PowersHud/Power/Power Light\n";
            s += std::to_string(t + hold + 0.25) + " tap UI/HUD/PowersHud/Power/Power Dark\n";
            t += hold + rhythm.sink;
        }
        return s;
    }
    // With the defaults from 1.0, the hold is at 1.0, the taps at 1.6 and 1.7 and the next hold at
    // 1.9. The period must be above zero for the loop to end.
    for (double t = from; t < from + seconds; t += rhythm.period) {
        s += std::to_string(t) + " hold " + std::to_string(rhythm.hold) + "\n";
        s += std::to_string(t + rhythm.lightAt) + " tap UI/HUD/PowersHud/Power/Power Light\n";
        s += std::to_string(t + rhythm.darkAt) + " tap UI/HUD/PowersHud/Power/Power Dark\n";
    }
    return s;
}

void GameWorld::tap(std::string_view path) {
    // This replaces any script still playing, so a tap during a scripted flight ends the flight.
    play(std::to_string(world->clock().realTime() + kFrame) + " tap " + std::string(path) + "\n");
    run(0.1);
}

std::string GameWorld::savedJson() const {
    // Drained first, so the file read is the latest save and not one before a write still waiting.
    // A file that can't be opened reads as empty text.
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
