// The player's settings file beside the saves: what is read from it (and what is not), what a bad file
// leaves behind, and that the saves themselves never carry a setting.

#include "engine/core/storage.hpp"
#include "engine/core/world.hpp"
#include "game/state/player_settings.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using game::SettingsRecord;
using game::WindowSettings;

// The process id and the caller's name keep test processes and the tests within one apart.
// Anything left under the same path is deleted first, so each test starts from an empty folder.
// Callers remove the folder themselves at their end.
std::string tempFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("starhollow-settings-" + std::to_string(::getpid()) + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace

// An expected nullopt means the whole text is refused; otherwise each bad field falls back alone.
// The two window cases show the difference: a width of 0 drops the entire window, while an x of
// 9999999999, beyond 32 bits, only turns into 0 and the 800 by 600 size is kept.
TEST(SettingsFile, ReadsWhatItKnowsAndLeavesTheRestAtItsDefaults) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<SettingsRecord> expected;
    } cases[] = {
        {"empty object", "{}", SettingsRecord{}},
        {"both on", R"({"reducedFlashing": true, "leftHanded": true})", SettingsRecord{true, true, {}}},
        {"a window", R"({"window": {"x": -20, "y": 40, "width": 1100, "height": 650, "fullscreen": true}})",
         SettingsRecord{false, false, WindowSettings{-20, 40, 1100, 650, true}}},
        {"a window with part of its place", R"({"window": {"width": 900, "height": 500}})",
         SettingsRecord{false, false, WindowSettings{0, 0, 900, 500, false}}},
        {"wrong kinds keep the defaults", R"({"reducedFlashing": "yes", "leftHanded": 1, "window": [1, 2]})", SettingsRecord{}},
        {"a window of no size", R"({"window": {"width": 0, "height": 600}})", SettingsRecord{}},
        {"a window far off any screen", R"({"window": {"x": 9999999999, "width": 800, "height": 600}})",
         SettingsRecord{false, false, WindowSettings{0, 0, 800, 600, false}}},
        {"unknown fields", R"({"leftHanded": true, "future": {"a": 1}})", SettingsRecord{false, true, {}}},
        {"not JSON", "{\"leftHanded\": tru", std::nullopt},
        {"not an object", "[true]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const auto got = game::parseSettings(c.text, &why);
        // This has to stop the test on a mismatch, because the comparison below dereferences
        // c.expected whenever got holds a value.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << why;
        if (got) {
            EXPECT_EQ(*got, *c.expected);
        }
        if (!got) {
            EXPECT_FALSE(why.empty());
        }
    }
    // The position 5, 6 differs from the default 0, 0, so a coordinate lost in writing or reading
    // would show up here.
    const SettingsRecord full{true, false, WindowSettings{5, 6, 700, 400, false}};
    EXPECT_EQ(game::parseSettings(game::settingsJson(full)), full) << "what is written reads back";
}

TEST(SettingsFile, AnUnreadableFileIsSetAsideWithOneLineAndTheDefaultsAreUsed) {
    const std::string dir = tempFolder("bad");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the storage is opened on the folder.
    std::ofstream(dir + "/settings.json") << "\x01\x02 not settings";
    eng::Storage storage(dir, {.writer = eng::Storage::Writer::Caller});
    // The capture must exist before readSettings runs, or the line it logs would be missed.
    testing_support::LogCapture log;
    EXPECT_EQ(game::readSettings(storage), SettingsRecord{});
    // Exactly one line is required, and the test stops here otherwise, since the checks below
    // index lines()[0].
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("settings.json cannot be read"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("settings.json.unreadable"), std::string::npos) << log.lines()[0];
    EXPECT_TRUE(std::filesystem::exists(dir + "/settings.json.unreadable")) << "kept for a look, not written over";
    EXPECT_FALSE(std::filesystem::exists(dir + "/settings.json"));
    std::filesystem::remove_all(dir);
}

TEST(SettingsFile, AChangeOfASettingKeepsTheWindowTheProgramWrote) {
    const std::string dir = tempFolder("keep");
    eng::Storage storage(dir, {.writer = eng::Storage::Writer::Caller});
    // The window is stored before the component exists, so the 800 by 450 found at the end can
    // only have come through the file.
    game::writeSettings(storage, SettingsRecord{false, false, WindowSettings{1, 2, 800, 450, false}});
    eng::World world;
    eng::Object& o = world.create("State");
    auto& settings = o.add<game::PlayerSettings>(&storage);
    world.frame(1.0 / 60);
    settings.setLeftHanded(true);
    // Reading back from storage shows that the setter wrote at once and carried the window along;
    // saving just the changed flag over defaults would lose it.
    EXPECT_EQ(game::readSettings(storage), (SettingsRecord{false, true, WindowSettings{1, 2, 800, 450, false}}));
    EXPECT_TRUE(game::PlayerSettings::leftHandedLayout());
    // Turning on the left-handed layout must leave flashes at full strength, 1, until the other
    // setter is called.
    EXPECT_FLOAT_EQ(game::PlayerSettings::flashStrength(), 1);
    settings.setReducedFlashing(true);
    EXPECT_FLOAT_EQ(game::PlayerSettings::flashStrength(), game::kReducedFlashStrength);
    std::filesystem::remove_all(dir);
}
