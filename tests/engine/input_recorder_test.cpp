// A recording says what the touches did, not how many fingers made them: several fingers on one control
// are one press, a touch where nothing takes fingers is left out, and a recording's header is read back
// by the script that plays it.

#include "engine/core/input_recorder.hpp"
#include "engine/core/input_script.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using eng::PointerEvent;

// Feeds one inner vector per step to a recorder writing a temporary file, then gives back the
// file's text without its "#" lines, so the expected strings below hold only the recorded steps.
// The same path is used on each call, which works because the file is removed before the function
// returns.
std::string recorded(const std::vector<std::vector<PointerEvent>>& steps, const eng::InputRecorder::Header& header = {}) {
    // The process id keeps test processes running side by side from writing to each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("starhollow-recorder-" + std::to_string(::getpid()));
    eng::InputRecorder recorder;
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(recorder.open(path.string(), header, error)) << error;
    // Left of x 100 is the pause button, right of x 1800 nothing, the rest the screen's hold.
    auto name = [](eng::Vec2 at) -> std::string {
        // The three answers are a control's path, kNothing for a touch to leave out, and an empty
        // string for a press without a target. Both comparisons are strict, so x 100 and x 1800
        // themselves belong to the hold.
        if (at.x < 100) return "UI/Pause Button";
        if (at.x > 1800) return eng::InputRecorder::kNothing;
        return "";
    };
    // Step i begins at i/60 and lasts 1/60. The recorder stamps the middle of the step: step 0
    // gives 0.5/60 = 0.008333 and step 1 gives 1.5/60 = 0.025000.
    for (size_t i = 0; i < steps.size(); ++i) recorder.beforeStep(i / 60.0, 1 / 60.0, steps[i], name);
    recorder.close();
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::filesystem::remove(path);
    std::string body;
    // getline strips the line end, so it is put back on each line that is kept.
    for (std::string line; std::getline(ss, line);)
        if (!line.starts_with("#")) body += line + "\n";
    return body;
}

// The height is fixed at 500, since the naming function above looks only at x.
PointerEvent down(int64_t pointer, float x) { return {PointerEvent::Type::Down, pointer, {x, 500}}; }
PointerEvent up(int64_t pointer, float x) { return {PointerEvent::Type::Up, pointer, {x, 500}}; }

TEST(InputRecorder, WritesWhatTheTouchesDidOnceEach) {
    struct Case {
        const char* name;
        std::vector<std::vector<PointerEvent>> steps;
        const char* expected;
    };
    // With two fingers, only the first press and the last lift are written: the press in step 0 at
    // 0.008333 and the release in step 3 at 3.5/60 = 0.058333. The second finger's press and the
    // first finger's lift leave no line. A lift without a recorded press writes nothing either, so
    // no release stands without its press.
    const Case cases[] = {
        {"a tap on a control", {{down(1, 50)}, {up(1, 50)}},
         "0.008333 press UI/Pause Button\n0.025000 release UI/Pause Button\n"},
        {"two fingers on the screen, lifted in turn", {{down(1, 900)}, {down(2, 1000)}, {up(1, 900)}, {up(2, 1000)}},
         "0.008333 press\n0.058333 release\n"},
        {"a touch where nothing takes it", {{down(3, 1900)}, {up(3, 1900)}}, ""},
        {"a lift never pressed while recording", {{up(4, 900)}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(recorded(c.steps), c.expected) << c.name;
}

TEST(InputRecorder, ItsHeaderIsWhatTheScriptReadsBack) {
    const auto path = std::filesystem::temp_directory_path() / ("starhollow-header-" + std::to_string(::getpid()));
    eng::InputRecorder recorder;
    std::string error;
    // Values that a careless round trip would damage: the seed is the largest unsigned 64-bit
    // number, 1/90 has no exact decimal form, and the scene name holds spaces and brackets.
    ASSERT_TRUE(recorder.open(path.string(), {18446744073709551615ull, 1.0 / 90, "Level 1 (Library)", 638000000000000000}, error));
    // One real step beside the header, so the size check below also shows that header lines are
    // not counted as steps.
    recorder.note(2.5, "background");
    recorder.close();
    auto script = eng::InputScript::load(path.string(), error);
    // The file goes before the ASSERT, which would leave the test early and leave the file behind
    // on a failed load.
    std::filesystem::remove(path);
    ASSERT_TRUE(script) << error;
    const auto& was = script->recorded();
    EXPECT_EQ(was.seed, 18446744073709551615ull);
    // ASSERT, because the step may be absent and is dereferenced on the next line.
    ASSERT_TRUE(was.step);
    EXPECT_DOUBLE_EQ(*was.step, 1.0 / 90);
    EXPECT_EQ(was.scene, "Level 1 (Library)");
    EXPECT_EQ(was.clockTicks, 638000000000000000);
    ASSERT_EQ(script->steps().size(), 1u);
    EXPECT_EQ(script->steps()[0].action, eng::InputScript::Action::Background);
}

TEST(InputRecorder, AFileThatCannotBeWrittenIsAReasonNotACrash) {
    eng::InputRecorder recorder;
    std::string error;
    // The reason must name the path that was asked for, which is what the search below checks.
    EXPECT_FALSE(recorder.open("/nonexistent-folder/report.txt", {}, error));
    EXPECT_NE(error.find("/nonexistent-folder/report.txt"), std::string::npos);
    recorder.note(1, "background");  // nothing to write into, nothing happens
}

}  // namespace

TEST(InputRecorder, KeyAndPadPressesAreWrittenAsTheScriptsStepsAndPlayBack) {
    const auto path = std::filesystem::temp_directory_path() / ("starhollow-recorder-keys-" + std::to_string(::getpid()));
    eng::InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path.string(), {}, error)) << error;
    using eng::ActionEvent;
    using eng::InputAction;
    // Back goes down and up within one step and still makes one tap. Down is released a step
    // later, and that release adds nothing. So four steps with six events leave three taps: Back,
    // Down and Confirm, with LeftAction left out.
    const std::vector<std::vector<ActionEvent>> steps = {
        {{InputAction::Back, true}, {InputAction::Back, false}},
        {{InputAction::Down, true}},
        {{InputAction::Down, false}, {InputAction::Confirm, true}},
        {{InputAction::LeftAction, true}},  // its button's finger is what the recording keeps
    };
    // No naming function is passed here, as these steps carry no touches.
    for (size_t i = 0; i < steps.size(); ++i) recorder.beforeStep(i / 60.0, 1 / 60.0, steps[i]);
    recorder.close();
    std::string err;
    auto script = eng::InputScript::load(path.string(), err);
    std::filesystem::remove(path);
    ASSERT_TRUE(script) << err;
    std::vector<InputAction> played;
    for (const auto& s : script->steps()) {
        ASSERT_EQ(s.action, eng::InputScript::Action::Tap);
        played.push_back(s.input);
    }
    EXPECT_EQ(played, (std::vector<InputAction>{InputAction::Back, InputAction::Down, InputAction::Confirm}));
    // Down was pressed in step 1, so its time is the middle of that step, 0.025. The tolerance
    // matches the six decimals the file's times are written with.
    EXPECT_NEAR(script->steps()[1].time, 1.5 / 60.0, 1e-6) << "inside the step that took it";
}
