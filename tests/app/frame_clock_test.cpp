// Scripted input keeps to the world's clock: a frame that took too long advances both by the same
// clamped time, so a scripted press lands on the frame whose clock reaches its time, never earlier.

#include "app/game_loop.hpp"
#include "engine/core/input_script.hpp"
#include "engine/core/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool pressedThisFrame(const eng::World& world) {
    const auto& events = const_cast<eng::World&>(world).input().events();
    return std::any_of(events.begin(), events.end(),
                       [](const eng::PointerEvent& e) { return e.type == eng::PointerEvent::Type::Down; });
}

}  // namespace

TEST(FrameClock, AScriptedPressLandsOnTheFrameTheWorldsClockSays) {
    constexpr double kFrame = 1.0 / 60.0;
    struct Case {
        const char* name;
        std::vector<double> deltas;  // real seconds each frame took
        double pressAt;
        int expectedFrame;
    };
    const Case cases[] = {
        // The stall counts as one clamped frame (0.1 s); three ordinary frames then reach 0.15 s.
        {"a stall, then ordinary frames", {5.0, kFrame, kFrame, kFrame, kFrame, kFrame}, 0.15, 3},
        // Every frame too long (a very slow machine, or a fixed step above the clamp): 0.1, 0.2, 0.3.
        {"every frame over the clamp", {0.5, 0.5, 0.5, 0.5}, 0.25, 2},
        {"ordinary frames", {kFrame, kFrame, kFrame, kFrame}, 0.05, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::World world;
        std::string error;
        auto script = eng::InputScript::parse(std::to_string(c.pressAt) + " press\n", error);
        ASSERT_TRUE(script) << error;
        int pressedOn = -1;
        for (int i = 0; i < static_cast<int>(c.deltas.size()) && pressedOn < 0; ++i) {
            const double advanced = app::advanceFrame(world, {&*script, {}}, c.deltas[i]);
            EXPECT_LE(advanced, eng::Clock::kMaxFrameDelta + 1e-6);
            if (pressedThisFrame(world)) {
                pressedOn = i;
                EXPECT_GE(world.clock().realTime() + 1e-9, c.pressAt);
            }
        }
        EXPECT_EQ(pressedOn, c.expectedFrame);
    }
}
