// The program from a fresh data folder, driven by a script as a player would play: the intro's skip,
// the main menu's start, into the Library; and on through the first stage, the store and its continue.

#include "app/game_loop.hpp"
#include "game/state/save_json.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path freshDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (std::string("starhollow-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

app::Options scripted(const std::filesystem::path& dir, double seconds) {
    app::Options o;
    o.headless = true;
    o.seed = 7;
    o.fixedDt = 0.016666;
    o.seconds = seconds;
    o.dataDir = (dir / "data").string();
    o.script = (dir / "script.txt").string();
    if (const char* assets = std::getenv("STARHOLLOW_ASSET_DIR")) o.assetDir = assets;
    return o;
}

}  // namespace

TEST(MenuRun, ScriptedTapsGoFromTheIntroThroughTheMainMenuIntoTheLibrary) {
    const auto dir = freshDir("menu-run");
    std::ofstream(dir / "script.txt") << "0.5  tap UI/Skip\n"
                                         "1.2  tap UI/Select Language/Confirm\n"  // a first start asks
                                         "1.5  tap UI/Main Menu/Start\n";
    app::Options o = scripted(dir, 3.5);

    testing_support::LogCapture log;
    ASSERT_EQ(app::runGame(o), 0);
    EXPECT_TRUE(log.contains("scene loaded: Intro"));
    EXPECT_TRUE(log.contains("scene loaded: Main Menu"));
    EXPECT_TRUE(log.contains("scene loaded: Level 1 (Library)"));
    EXPECT_FALSE(log.containsSubstring("script: no control at"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "player.text"));
    std::filesystem::remove_all(dir);
}

TEST(MenuRun, AFirstRunFromTheMenuPlaysTheFirstStageVisitsTheStoreAndContinuesIntoTheSecond) {
    const auto dir = freshDir("first-run");
    {
        std::ofstream script(dir / "script.txt");
        script << "0.5 tap UI/Skip\n1.2 tap UI/Select Language/Confirm\n1.5 tap UI/Main Menu/Start\n";
        for (int s = 7; s < 64; s += 4) script << s << " hold 0.4\n";
        script << "70 tap UI/Store/Continue\n";
    }
    testing_support::LogCapture log;
    app::Options o = scripted(dir, 73);
    o.testFlags = {"immortal"};  // the way through the scenes, not the stage's dangers
    ASSERT_EQ(app::runGame(o), 0);
    EXPECT_EQ(log.count("scene loaded: Level 1 (Library)"), 2u);
    EXPECT_EQ(log.count("scene loaded: Store"), 1u);
    EXPECT_FALSE(log.containsSubstring("script: no control at"));

    std::ifstream in(dir / "data" / "player.text");
    std::stringstream text;
    text << in.rdbuf();
    auto saved = game::readSaveJson(text.str()).record;
    ASSERT_TRUE(saved);
    // Leaving the store: the run goes on at level 1, stage 2, out of the store and at full hearts.
    EXPECT_TRUE(saved->RunInProgress);
    EXPECT_FALSE(saved->IsInStore);
    EXPECT_EQ(saved->SavedLevelIndicator, 1);
    EXPECT_EQ(saved->SavedLevelCount, 2);
    EXPECT_EQ(saved->CurrentHearts, saved->MaxHearts);
    std::filesystem::remove_all(dir);
}
