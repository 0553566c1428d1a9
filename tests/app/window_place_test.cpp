// The program opens its window where the last run left it and writes the place back at the end, in
// the settings file beside the saves (the dummy video driver gives a real window without a display).

#include "app/game_loop.hpp"
#include "engine/core/storage.hpp"
#include "game/state/player_settings.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

app::Options windowedRun(const std::string& dataDir) {
    app::Options o;
    o.seed = 3;
    o.fixedDt = 1.0 / 60.0;
    o.frames = 3;
    o.dataDir = dataDir;
    if (const char* assets = std::getenv("STARHOLLOW_ASSET_DIR")) o.assetDir = assets;
    return o;
}

}  // namespace

TEST(WindowPlace, TheWindowOpensWhereTheLastRunLeftItAndThePlaceIsWrittenBack) {
    const auto dir = std::filesystem::temp_directory_path() / ("starhollow-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        eng::Storage storage(dir.string(), {.writer = eng::Storage::Writer::Caller});
        game::writeSettings(storage, {true, false, game::WindowSettings{0, 0, 1000, 620, false}});
    }
    ASSERT_EQ(app::runGame(windowedRun(dir.string())), 0);
    eng::Storage storage(dir.string(), {.writer = eng::Storage::Writer::Caller});
    const game::SettingsRecord after = game::readSettings(storage);
    ASSERT_TRUE(after.window) << "the run wrote its window's place";
    EXPECT_EQ(after.window->width, 1000);
    EXPECT_EQ(after.window->height, 620);
    EXPECT_FALSE(after.window->fullscreen);
    EXPECT_TRUE(after.reducedFlashing) << "the player's settings are kept beside it";

    // Headless there is no window: the place stays as it was.
    app::Options headless = windowedRun(dir.string());
    headless.headless = true;
    game::writeSettings(storage, {false, true, game::WindowSettings{5, 5, 900, 500, true}});
    ASSERT_EQ(app::runGame(headless), 0);
    EXPECT_EQ(game::readSettings(storage), (game::SettingsRecord{false, true, game::WindowSettings{5, 5, 900, 500, true}}));
    std::filesystem::remove_all(dir);
}
