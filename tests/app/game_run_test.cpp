// The whole program, headless: it runs a scene, writes a screenshot that is not blank, and a run with
// the same seed and fixed step draws the same pixels.

#include "app/game_loop.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Reads an image into tightly packed bytes in the order red, green, blue, alpha. A file that can't
// be loaded gives an empty Shot of width 0, which the caller's size check catches.
Shot load(const std::string& path) {
    Shot s;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return s;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    s.width = rgba->w;
    s.height = rgba->h;
    // Copied row by row because a surface's pitch may be longer than its width times four, and
    // padding bytes would spoil the comparison of two pictures.
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        s.rgba.insert(s.rgba.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return s;
}

std::string tempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("starhollow-run-" + std::to_string(::getpid()) + name);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// One second of play, 60 frames of 1/60 s. The fixed seed and step are what let two runs draw the
// same pixels; runs given the same folder also share its data folder.
app::Options headlessRun(const std::string& dir, const std::string& shot) {
    app::Options o;
    o.headless = true;
    o.seed = 7;
    o.fixedDt = 1.0 / 60.0;
    o.frames = 60;
    o.dataDir = dir + "/data";
    o.screenshot = shot;
    if (const char* assets = std::getenv("STARHOLLOW_ASSET_DIR")) o.assetDir = assets;
    return o;
}

}  // namespace

TEST(GameRun, HeadlessRunWritesAScreenshotThatIsNotBlankAndRepeats) {
    std::string dir = tempDir("a");
    ASSERT_EQ(app::runGame(headlessRun(dir, dir + "/one.png")), 0);
    ASSERT_EQ(app::runGame(headlessRun(dir, dir + "/two.png")), 0);
    Shot one = load(dir + "/one.png"), two = load(dir + "/two.png");
    ASSERT_EQ(one.width, 1920);
    ASSERT_EQ(one.height, 1080);
    // Not blank: many distinct colours, as a drawn scene has.
    std::vector<uint32_t> colours;
    // Looks at every 97th pixel, about 21,400 of the two million. As 97 doesn't divide the width
    // of 1920, the sampled columns shift from row to row: 0, 97 and so on in the first, starting
    // at 20 in the second.
    for (size_t i = 0; i < one.rgba.size(); i += 4 * 97)
        colours.push_back(one.rgba[i] << 16 | one.rgba[i + 1] << 8 | one.rgba[i + 2]);
    // Sorting comes first because std::unique drops only equal neighbours.
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_GT(colours.size(), 200u);
    EXPECT_TRUE(one.rgba == two.rgba);
    std::filesystem::remove_all(dir);
}

TEST(GameRun, UnknownSceneOrUnreadableScriptIsAFailedStart) {
    std::string dir = tempDir("b");
    app::Options o = headlessRun(dir, "");
    o.scene = "No Such Scene";
    EXPECT_NE(app::runGame(o), 0);
    // The bad scene name is cleared so that the second failure can come only from the script, a
    // file this test never writes.
    o.scene = "";
    o.script = dir + "/missing.txt";
    EXPECT_NE(app::runGame(o), 0);
    std::filesystem::remove_all(dir);
}
