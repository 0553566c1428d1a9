// The program started in the Library's first stage, the screen held and released by a script: the
// stage runs its 60 s to the end house, the store is loaded, and the save shows the run in progress
// at the stage's last checkpoint.

#include "app/game_loop.hpp"
#include "game/state/save_json.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TEST(LibraryStageRun, ScriptedHoldsRunTheFirstStageToTheStoreAndTheSaveKeepsTheRun) {
    const auto dir = std::filesystem::temp_directory_path() / ("starhollow-library-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream script(dir / "holds.txt");
    for (int s = 5; s < 60; s += 4) script << s << " hold 0.4\n";
    script.close();
    app::Options o;
    o.headless = true;
    o.seed = 7;
    o.fixedDt = 0.016666;
    o.seconds = 70;
    o.scene = "Level 1 (Library)";
    o.dataDir = (dir / "data").string();
    o.script = (dir / "holds.txt").string();
    o.testFlags = {"immortal"};  // the stage's course and its saves, not its dangers
    if (const char* assets = std::getenv("STARHOLLOW_ASSET_DIR")) o.assetDir = assets;

    testing_support::LogCapture log;
    ASSERT_EQ(app::runGame(o), 0);
    EXPECT_EQ(log.count("loading Store"), 1u);
    EXPECT_TRUE(log.contains("scene loaded: Store"));

    std::ifstream in(dir / "data" / "player.text");
    std::stringstream text;
    text << in.rdbuf();
    auto saved = game::readSaveJson(text.str()).record;
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->RunInProgress);
    EXPECT_TRUE(saved->IsInStore);
    EXPECT_EQ(saved->SavedLevelIndicator, 1);
    EXPECT_EQ(saved->SavedLevelCount, 1);
    // The last checkpoint of the stage is its 75 percent: 45 s up to 45.6 s of 60.
    EXPECT_GE(saved->savedLevelPercentage, 45.0f);
    EXPECT_LT(saved->savedLevelPercentage, 45.6f);
    std::filesystem::remove_all(dir);
}
