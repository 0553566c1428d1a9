/*
 * Builds a complete game in a fresh temporary folder and steps it frame by frame at a fixed 1/60
 * s. SetUp creates the backend and storage first, hands them to the services, and installs the
 * layers and content into the world last; TearDown starts from the world. A test parses its input
 * with play, advances with run, which feeds the script into the world before each frame, and then
 * reads the written save with savedJson.
 */
#include "content/whole_game_fixture.hpp"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace testing_support {

void WholeGame::SetUp() {
    // The process id separates parallel test processes and the counter separates tests within one
    // process, so no two tests share a save folder.
    static int runs = 0;
    dataDir = (std::filesystem::temp_directory_path() /
               ("starhollow-game-" + std::to_string(::getpid()) + "-" + std::to_string(runs++)))
                  .string();
    std::filesystem::create_directories(dataDir);
    backend = std::make_unique<eng::NullRenderBackend>();
    storage = std::make_unique<eng::Storage>(dataDir);
    const char* assets = std::getenv("STARHOLLOW_ASSET_DIR");
    services = std::make_unique<content::Services>(
        content::Services{*backend, *storage, assets ? assets : "assets", true, {"immortal"}});
    world = std::make_unique<eng::World>();
    // A fixed seed gives the world's random generator the same starting point in each test.
    world->random().setSeed(20261223);
    content::installEngineLayers(*world, *services);
    content::registerContent(*world, *services);
}

void WholeGame::TearDown() {
    // The world goes first, while the storage and services its content was installed with still
    // exist.
    world.reset();
    storage.reset();  // its writer finishes before the folder goes
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void WholeGame::play(const std::string& scriptText) {
    std::string error;
    script = eng::InputScript::parse(scriptText, error);
    ASSERT_TRUE(script) << error;
}

void WholeGame::run(double seconds, const std::function<bool()>& until) {
    const double end = world->clock().realTime() + seconds;
    auto locate = content::controlLocator(*world);
    // The small tolerance absorbs rounding in the summed frame times, which could otherwise add
    // one extra frame at the end.
    while (world->clock().realTime() + 1e-9 < end) {
        // The script is read at the time the coming frame will end, so its input is in place
        // before that frame is simulated. The until condition is tested only after a frame.
        if (script) script->play(world->clock().realTime() + kFrame, world->input(), locate);
        world->frame(kFrame);
        if (until && until()) return;
    }
}

std::string WholeGame::savedJson() const {
    // Waits for queued writes, since reading earlier could return an old or incomplete record.
    storage->drain();
    std::ifstream in(dataDir + "/player.text");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace testing_support
