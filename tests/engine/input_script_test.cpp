/*
 * Parses short text scripts and plays them at times the tests choose, checking what comes out at
 * each moment. Touch steps arrive as pointer events and key steps as actions, both through an
 * Input, while app, clock and screenshot steps go to the script's onEvent callback. The Input is
 * new for each moment, so whatever lasts between moments, such as the next step due or a finger
 * still down, lives in the script. Each test therefore plays its times in rising order, and a
 * script is finished once its last step and any pending release have been played.
 */
#include "engine/core/input_script.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {
// Plays what is due by now and returns the pointer events of that one frame. beginFrame has to
// follow play, because the events are read as those of the frame it begins. The result is a copy,
// since the Input ends with this function.
std::vector<PointerEvent> playAt(InputScript& s, double now, const InputScript::Locator& loc = {}) {
    Input in;
    s.play(now, in, loc);
    in.beginFrame();
    return in.events();
}
}  // namespace

TEST(InputScript, HoldAndTapBecomePressesAndReleasesOnSeparateFingers) {
    std::string error;
    // The hold runs from 0.5 to 1.5 and the tap at 0.7 falls inside it, so two fingers are down at
    // once. The "#" line is skipped.
    auto script = InputScript::parse("# a run\n0.5 hold 1.0\n0.7 tap UI/Menu/Start\n", error);
    ASSERT_TRUE(script) << error;
    // Knows a single control. The hold names no target and so does not depend on this lookup.
    auto loc = [](std::string_view path) -> std::optional<Vec2> {
        if (path == "UI/Menu/Start") return Vec2{100, 200};
        return std::nullopt;
    };
    EXPECT_TRUE(playAt(*script, 0.4, loc).empty());
    auto a = playAt(*script, 0.5, loc);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].type, PointerEvent::Type::Down);
    auto b = playAt(*script, 0.7, loc);  // the tap's press; its release waits a frame
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].position, (Vec2{100, 200}));
    // The tap needs a pointer of its own, or its release would lift the finger that is still
    // holding.
    EXPECT_NE(b[0].pointer, a[0].pointer);
    auto c = playAt(*script, 0.72, loc);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].type, PointerEvent::Type::Up);
    // 0.5 + 1.0 = 1.5: the hold ends here, on the pointer it began with.
    auto d = playAt(*script, 1.5, loc);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].pointer, a[0].pointer);
    EXPECT_TRUE(script->finished());
}

TEST(InputScript, BadLinesAreRefusedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines are counted from 1, and the first case has a good line ahead of the bad one to show
    // that the count moves on. A missing value and an unreadable one give the same message, as do
    // a negative time and a word in place of the time.
    const Case cases[] = {
        {"1 press\nsoon press\n", "line 2: a line starts with its time in seconds"},
        {"1 jump\n", "line 1: unknown action 'jump' (press, release, tap, hold, background, foreground, clock, screenshot, "
                      "back, pause, confirm, up, down, left, right)"},
        {"1 clock\n", "line 1: clock needs the seconds it moves by (clock +3600, clock -60)"},
        {"1 clock soon\n", "line 1: clock needs the seconds it moves by (clock +3600, clock -60)"},
        {"1 screenshot\n", "line 1: screenshot needs the file to write"},
        {"1 hold\n", "line 1: hold needs its length in seconds"},
        {"-1 press\n", "line 1: a line starts with its time in seconds"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(InputScript, MissingControlIsSkippedAndItsReleaseIgnored) {
    std::string error;
    auto script = InputScript::parse("0 press UI/Gone\n0.1 release UI/Gone\n", error);
    ASSERT_TRUE(script);
    // Finds no control at all, as when the named one is not on screen.
    auto none = [](std::string_view) -> std::optional<Vec2> { return std::nullopt; };
    EXPECT_TRUE(playAt(*script, 0, none).empty());
    // The press never went down, so its release must not come out as a lift without a press.
    EXPECT_TRUE(playAt(*script, 0.2, none).empty());
}

TEST(InputScript, AppAndClockStepsGoToTheProgramInTimeWithTheTouches) {
    std::string error;
    auto script = InputScript::parse("0.2 background\n0.3 clock +3600\n0.35 clock -90.5\n0.4 foreground\n"
                                     "0.5 tap UI/Go\n0.6 screenshot shots/away.png\n",
                                     error);
    ASSERT_TRUE(script) << error;
    // Known from parsing alone, before a step has been played.
    EXPECT_TRUE(script->takesScreenshots());
    std::vector<InputScript::Step> heard;
    // Set before the first play, because steps are handed over while play runs.
    script->onEvent = [&](const InputScript::Step& s) { heard.push_back(s); };
    auto loc = [](std::string_view) -> std::optional<Vec2> { return Vec2{1, 2}; };
    // One call at 0.45 catches up on the four steps due since 0.2, in the order of the script.
    EXPECT_TRUE(playAt(*script, 0.45, loc).empty());  // no touch among them
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].action, InputScript::Action::Background);
    EXPECT_EQ(heard[1].action, InputScript::Action::Clock);
    EXPECT_EQ(heard[1].seconds, 3600);
    // Clock steps are signed amounts to move by and may hold fractions.
    EXPECT_EQ(heard[2].seconds, -90.5);
    EXPECT_EQ(heard[3].action, InputScript::Action::Foreground);
    EXPECT_EQ(playAt(*script, 0.5, loc).size(), 1u);
    // Lets the tap's release out in a frame of its own before the screenshot is due.
    playAt(*script, 0.55, loc);
    playAt(*script, 0.6, loc);
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[4].action, InputScript::Action::Screenshot);
    EXPECT_EQ(heard[4].target, "shots/away.png");
    EXPECT_TRUE(script->finished());
}

TEST(InputScript, KeyStepsBecomeActionsPressedAndLetGoInTheirFrame) {
    std::string error;
    auto script = InputScript::parse("1.0 back\n1.5 down\n1.5 confirm\n2.0 pause\n", error);
    ASSERT_TRUE(script) << error;
    // The rows share one script, so they must stay in order of time. The row at 1.2 shows that
    // Back is not repeated after its frame.
    struct Case {
        double now;
        std::vector<InputAction> pressed;
    } cases[] = {{0.9, {}},
                 {1.0, {InputAction::Back}},
                 {1.2, {}},
                 {1.5, {InputAction::Down, InputAction::Confirm}},
                 {2.0, {InputAction::Pause}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        Input in;
        script->play(c.now, in, {});
        in.beginFrame();
        EXPECT_TRUE(in.events().empty()) << "no finger";
        // Each key gives a press followed directly by its release. At 1.5 that makes four entries:
        // Down pressed, Down released, Confirm pressed, Confirm released.
        ASSERT_EQ(in.actions().size(), 2 * c.pressed.size());
        for (size_t i = 0; i < c.pressed.size(); ++i) {
            EXPECT_EQ(in.actions()[2 * i].action, c.pressed[i]);
            EXPECT_TRUE(in.actions()[2 * i].down);
            EXPECT_EQ(in.actions()[2 * i + 1].action, c.pressed[i]);
            EXPECT_FALSE(in.actions()[2 * i + 1].down);
        }
    }
    EXPECT_TRUE(script->finished());
}
