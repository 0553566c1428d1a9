// The program from a fresh data folder, driven by a script of taps as a player would: the intro's
// skip, then the main menu's start, into the Library.

#include "app/game_loop.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

TEST(MenuRun, ScriptedTapsGoFromTheIntroThroughTheMainMenuIntoTheLibrary) {
    const auto dir = std::filesystem::temp_directory_path() / ("starhollow-menu-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "taps.txt") << "0.5  tap UI/Skip\n"
                                       "1.5  tap UI/Main Menu/Start\n";
    app::Options o;
    o.headless = true;
    o.seed = 3;
    o.fixedDt = 0.016666;
    o.seconds = 3.5;
    o.dataDir = (dir / "data").string();
    o.script = (dir / "taps.txt").string();
    if (const char* assets = std::getenv("STARHOLLOW_ASSET_DIR")) o.assetDir = assets;

    testing_support::LogCapture log;
    ASSERT_EQ(app::runGame(o), 0);
    EXPECT_TRUE(log.contains("scene loaded: Intro"));
    EXPECT_TRUE(log.contains("scene loaded: Main Menu"));
    EXPECT_TRUE(log.contains("scene loaded: Level 1 (Library)"));
    EXPECT_FALSE(log.containsSubstring("script: no control at"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "player.text"));
    std::filesystem::remove_all(dir);
}
