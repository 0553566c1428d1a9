#pragma once
// The game as the program sets it up, for level and end-to-end tests: the engine layers from the game's
// own installEngineLayers, every scene and template from registerContent, the surviving state object
// saving into a data folder of the test's own; drawn into the null backend and stepped at a fixed
// 1/60 s, with scripted fingers and the save read back. Tests built on it cannot drift from the set-up
// the player gets.

#include "content/content.hpp"
#include "engine/core/input_script.hpp"
#include "engine/render/null_render_backend.hpp"
#include "game/state/save_record.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class GameStats;
}

namespace testing_support {

class GameWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // A fresh data folder and world; `testFlags` are the program's --test-option values.
    void open(std::vector<std::string> testFlags = {});
    // The same, drawing into `render` (a window's) with the sound on, `afterFrame` called after every
    // frame to show it: the game as a player's machine runs it, for measurements.
    void openOn(eng::RenderBackend& render, std::vector<std::string> testFlags, std::function<void()> afterFrame);
    void close();
    // The game quit and started again on the same data folder: a new world, the files as they were left.
    void restart();

    // The state object the intro would have made, loaded from the data folder.
    game::GameStats& state();
    // The level's scene at that stage, the state first set by `setUp` (powers, hearts, a run to resume).
    void openLevel(int level, int stage, const std::function<void(game::GameStats&)>& setUp = {});

    // From the intro with a save in the last store of `level` (its boss's reward collected; `setUp` for
    // the rest): the intro skipped, the language confirmed, continue, then the store's
    // continue. Returns once `next` is the active scene (a test failure if it never is).
    void continueFromLastStore(int level, const char* next, const std::function<void(game::GameStats&)>& setUp = {});

    void frames(int n);
    // Runs frames until `seconds` of real time have passed or `until` holds, playing the script.
    void run(double seconds, const std::function<bool()>& until = {});
    // Displayed frames of these lengths in turn, through the program's own frame loop (logic steps of
    // 1/60 s, see FramePacer), playing the script, until `seconds` of the world's time have passed.
    void display(const std::vector<double>& frameTimes, double seconds);
    // Scripted fingers (the input script's text); played by run().
    void play(const std::string& scriptText);
    // Scripted fingers whose times count from now + delay.
    void playFromNow(const std::string& scriptText, double delay = 0);
    // A finger on the control at that hierarchy path now, lifted a frame later.
    void tap(std::string_view path);

    // The saved JSON record as text, or "" when nothing was saved; and read as the game reads it.
    std::string savedJson() const;
    std::optional<game::SaveRecord> savedRecord() const;

    std::string dataDir;
    std::unique_ptr<eng::NullRenderBackend> backend;
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<content::Services> services;
    std::unique_ptr<eng::World> world;
    std::optional<eng::InputScript> script;

private:
    eng::RenderBackend* drawInto_ = nullptr;  // the null backend's place, when set
    std::function<void()> afterFrame_;

    // The storage, services and world on dataDir.
    void build(std::vector<std::string> testFlags);
};

// A steady rise and sink from `from` for `seconds`: a hold every `period`, then a tap on each power
// button (only the one of the character's world is there to cast). End-to-end runs fly on it.
// With `sweep`, the holds take its lengths in turn, each followed by `sink` seconds, the taps just
// after each hold: the rises reach every height between the line and the ceiling.
struct Flight {
    double period = 0.9, hold = 0.42, lightAt = 0.6, darkAt = 0.7;
    std::vector<double> sweep = {};
    double sink = 0.55;
};
std::string flightScript(double from, double seconds, Flight rhythm = {});

// End-to-end runs keep the character alive (--test-option immortal), as the scripted runs of the
// program do; tests of what hurts and kills open a GameWorld without it.
class WholeGame : public ::testing::Test, public GameWorld {
protected:
    void SetUp() override { open({"immortal"}); }
    void TearDown() override { close(); }
};

// A level as the player gets it: mortal.
class LevelWorld : public ::testing::Test, public GameWorld {
protected:
    void SetUp() override { open(); }
    void TearDown() override { close(); }
};

}  // namespace testing_support
