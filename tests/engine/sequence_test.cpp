// Timed sequences: their clocks, and how they stop.

#include "engine/core/frame_pool.hpp"
#include "engine/core/world.hpp"

#include "support/allocation_counter.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Counts the waits it has finished. The loop never returns, so a run ends only by being stopped,
// and the fields are read anew at the start of each wait.
struct Waiter : Component {
    int steps = 0;
    bool realTime = false;
    float seconds = 1.0f;
    Sequence run() {
        for (;;) {
            if (realTime)
                co_await WaitRealSeconds{seconds};
            else
                co_await WaitSeconds{seconds};
            ++steps;
        }
    }
};

void runFrames(World& w, int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) w.frame(dt);
}

}  // namespace

TEST(Sequences, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
    World world;
    auto& game = world.create("g").add<Waiter>();
    auto& real = world.create("r").add<Waiter>();
    real.realTime = true;
    game.startSequence(game.run());
    real.startSequence(real.run());
    world.clock().timeScale = 0;
    runFrames(world, 25);  // 2.5 s of real time
    EXPECT_EQ(game.steps, 0);
    // Real waits end at about 1 s and 2 s and a third would need 3 s, so stopping at 2.5 s keeps
    // rounding from tipping the count.
    EXPECT_EQ(real.steps, 2);
}

TEST(Sequences, DeactivationStopsForGoodAndReactivationDoesNotResume) {
    World world;
    Object& o = world.create("o");
    auto& w = o.add<Waiter>();
    w.seconds = 0.1f;
    w.startSequence(w.run());
    runFrames(world, 3);
    int before = w.steps;
    EXPECT_GT(before, 0);
    o.setActive(false);
    // No frame runs between the two calls, so the deactivation itself has to stop the sequence; a
    // check made during the next frame would find the object active again.
    o.setActive(true);
    runFrames(world, 5);
    EXPECT_EQ(w.steps, before);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST(Sequences, StartingOnAnInactiveObjectDoesNothing) {
    World world;
    Object& o = world.create("o");
    auto& w = o.add<Waiter>();
    o.setActive(false);
    // An id of 0 means nothing was started.
    EXPECT_EQ(w.startSequence(w.run()), 0u);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST(Sequences, AStepThatDeactivatesItsOwnerStillFinishes) {
    struct SelfStopper : Component {
        bool after = false;
        int resumedLater = 0;
        Sequence run() {
            co_await NextFrame{};
            // This stops the sequence from inside its own step. A running coroutine can't be
            // destroyed, so its frame has to live at least until the next co_await suspends it.
            gameObject().setActive(false);
            after = true;  // the rest of this step still runs
            co_await NextFrame{};
            ++resumedLater;
        }
    };
    World world;
    Object& o = world.create("o");
    auto& s = o.add<SelfStopper>();
    s.startSequence(s.run());
    runFrames(world, 2);
    EXPECT_TRUE(s.after);
    o.setActive(true);
    runFrames(world, 3);
    EXPECT_EQ(s.resumedLater, 0);
}

TEST(Sequences, ResumeAtMostOncePerFrameAndSeveralRunTogether) {
    World world;
    auto& w = world.create("o").add<Waiter>();
    w.seconds = 0.01f;  // shorter than a frame
    w.startSequence(w.run());
    w.startSequence(w.run());
    runFrames(world, 4);
    // Two sequences, one step each per frame, four frames. Ten waits of 0.01 s would fit in one
    // 0.1 s frame, but the spare time buys no extra steps.
    EXPECT_EQ(w.steps, 8);
}

TEST(Sequences, StopOneByIdLeavesTheOthers) {
    World world;
    auto& w = world.create("o").add<Waiter>();
    w.seconds = 0.05f;
    SequenceId a = w.startSequence(w.run());
    w.startSequence(w.run());
    runFrames(world, 1);
    w.stopSequence(a);
    int before = w.steps;
    runFrames(world, 2);
    // The wait is shorter than a frame, so each sequence adds one step per frame: the survivor
    // gives 2, where both would give 4.
    EXPECT_EQ(w.steps, before + 2);
}

TEST(Sequences, WaitUntilPollsEachFrame) {
    struct Gate : Component {
        bool open = false, passed = false;
        Sequence run() {
            co_await WaitUntil{[this] { return open; }};
            passed = true;
        }
    };
    World world;
    auto& g = world.create("g").add<Gate>();
    g.startSequence(g.run());
    runFrames(world, 3);
    EXPECT_FALSE(g.passed);
    g.open = true;
    runFrames(world, 1);
    EXPECT_TRUE(g.passed);
}

TEST(DelayedCalls, RunAfterGameSecondsAndStopWithDestruction) {
    World world;
    Object& a = world.create("a");
    auto& ca = a.add<Waiter>();
    Object& b = world.create("b");
    auto& cb = b.add<Waiter>();
    int calls = 0;
    ca.invoke(0.25f, [&] { ++calls; });
    // Adding 100 tells the two calls apart: if the destroyed object's call still ran, the total
    // would reach 101. The live call is due in the third frame, at 0.3 s, so the check after two
    // frames expects 0.
    cb.invoke(0.25f, [&] { calls += 100; });
    world.destroy(b);
    runFrames(world, 2);
    EXPECT_EQ(calls, 0);
    runFrames(world, 2);
    EXPECT_EQ(calls, 1);
}

TEST(Sequences, StartingAndFinishingThemAllocatesNothingOnceWarm) {
    struct Blinker : Component {
        Sequence blink() {
            co_await WaitSeconds{0.05f};
            co_await NextFrame{};
        }
    };
    World world;
    Object& o = world.create("o");
    auto& b = o.add<Blinker>();
    world.create("target").tag = "Player";
    auto cycle = [&] {
        for (int i = 0; i < 4; ++i) b.startSequence(b.blink());
        // Enough for each to finish: 0.05 s is three frames and NextFrame one more, so no sequence
        // is left running when the next cycle starts.
        for (int f = 0; f < 6; ++f) world.frame(1.0 / 60);
        (void)world.findWithTag("Player");
    };
    cycle();  // warm-up: the first frames of each size come from the heap
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 50; ++i) cycle();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST(Sequences, FramesKeptReadyAheadMakeEvenTheFirstStartsFree) {
    struct Burst : Component {
        Sequence wait() { co_await WaitSeconds{1}; }
    };
    World world;
    auto& b = world.create("o").add<Burst>();
    world.frame(1.0 / 60);
    eng::frame_pool::keepReady(12, 1024);
    {
        testing_support::AllocationCounter again;
        eng::frame_pool::keepReady(12, 1024);
        EXPECT_EQ(again.count(), 0u) << "topping up what is there adds nothing";
    }
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 12; ++i) b.startSequence(b.wait());  // twelve at once, never seen before
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(world.scheduler().runningCount(), 12u);
}

// Authored lengths are floats: 0.1f is a hair over a tenth. Waits and delayed calls still end on the
// frame their length says, not one frame late.
TEST(Sequences, WaitsAndDelayedCallsEndOnTheFrameTheirAuthoredLengthSays) {
    struct Case {
        float seconds;
        double dt;
        int framesToFirstStep;
    };
    // The frame count is length over dt, such as 0.1 x 60 = 6. 0.7f lies just under 0.7 and 7.0f
    // is exact, so there it is the rounding of many added steps that is tested.
    const Case cases[] = {{0.1f, 1.0 / 60, 6}, {0.6f, 1.0 / 60, 36}, {0.7f, 1.0 / 30, 21}, {7.0f, 1.0 / 60, 420}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        World world;
        auto& w = world.create("w").add<Waiter>();
        w.seconds = c.seconds;
        w.startSequence(w.run());
        int called = -1, frame = 0;
        // While a frame runs, the variable holds the number of frames already finished, so the
        // call should record framesToFirstStep - 1: 5 for the 0.1 s case.
        w.invoke(c.seconds, [&] { called = frame; });
        for (; frame < c.framesToFirstStep - 1; ++frame) world.frame(c.dt);
        EXPECT_EQ(w.steps, 0);
        EXPECT_EQ(called, -1);
        world.frame(c.dt);
        EXPECT_EQ(w.steps, 1);
        EXPECT_EQ(called, frame);
        // Ten in a row keep to the same pace.
        for (int i = 0; i < 9 * c.framesToFirstStep; ++i) world.frame(c.dt);
        // Ten times framesToFirstStep frames have run in all. If each 0.1 s wait took 7 frames
        // instead of 6, the 60 frames would hold only 8 steps.
        EXPECT_EQ(w.steps, 10);
    }
}
