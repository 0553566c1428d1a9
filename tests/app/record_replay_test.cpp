// A player's bug report: the session recorded with --record plays again with --script on the same build,
// frame for frame, to the same save and the same picture, although the recording was made with a seed
// nobody chose and at a display rate of its own.

#include "app/game_loop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The save as the game wrote it, without the one moment read off the device's clock: the replay runs
// faster than the player did, so its clock reads later.
nlohmann::json savedRun(const fs::path& dataDir) {
    nlohmann::json j = nlohmann::json::parse(readFile(dataDir / "player.text"), nullptr, false);
    if (j.is_object()) j.erase("TimedRewardLastDate");
    return j;
}

app::Options run(const fs::path& dir, const std::string& name) {
    app::Options o;
    o.headless = true;
    o.seconds = 16;
    o.dataDir = (dir / (name + "-data")).string();
    o.screenshot = (dir / (name + ".png")).string();
    if (const char* assets = std::getenv("STARHOLLOW_ASSET_DIR")) o.assetDir = assets;
    return o;
}

TEST(RecordReplay, ARecordedSessionPlaysAgainToTheSameSaveAndPicture) {
    const fs::path dir = fs::temp_directory_path() / ("starhollow-record-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // What the player did: through the intro and the menu into the Library, holds, both powers, a trip to
    // the background with the device's date moved on an hour.
    std::ofstream(dir / "player.txt") << "1.0 tap UI/Skip\n3.5 tap UI/Select Language/Confirm\n4.0 tap UI/Main Menu/Start\n"
                                         "6.0 hold 0.4\n7.5 hold 0.5\n8.2 tap UI/HUD/PowersHud/Power/Power Light\n"
                                         "9.0 press\n9.4 release\n10.0 background\n10.5 clock +3600\n11.0 foreground\n"
                                         "11.5 tap UI/HUD/PowersHud/Power/Power Dark\n12.5 hold 0.6\n14.0 hold 0.3\n";
    app::Options recorded = run(dir, "recorded");
    recorded.script = (dir / "player.txt").string();
    recorded.record = (dir / "report.txt").string();
    recorded.fixedDt = 1.0 / 90;  // the player's phone draws at 90 Hz; the seed is the clock's
    ASSERT_EQ(app::runGame(recorded), 0);

    const std::string report = readFile(dir / "report.txt");
    for (const char* line : {"# seed ", "# step ", "# clock ", " press UI/Main Menu/Start\n",
                             " press UI/HUD/PowersHud/Power/Power Light\n", " background\n", " clock +3600\n", " foreground\n"})
        EXPECT_NE(report.find(line), std::string::npos) << "the recording has no '" << line << "':\n" << report;

    app::Options replayed = run(dir, "replayed");
    replayed.script = (dir / "report.txt").string();
    ASSERT_EQ(app::runGame(replayed), 0);

    const nlohmann::json before = savedRun(recorded.dataDir), after = savedRun(replayed.dataDir);
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(before.value("SavedLevelIndicator", 0), 1) << "the session reached the Library";
    EXPECT_EQ(after, before);
    const std::string shotBefore = readFile(recorded.screenshot);
    ASSERT_FALSE(shotBefore.empty());
    EXPECT_TRUE(shotBefore == readFile(replayed.screenshot)) << "the replay's last frame is another picture";
    fs::remove_all(dir);
}

}  // namespace
