// Tweens: eases, exact ends, delays, kills, lifetimes, clocks.

#include "engine/core/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/canvas_group.hpp"
#include "support/allocation_counter.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {

constexpr double kDt = 1.0 / 60;

class TweenTest : public testing::Test {
protected:
    TweenTest() : tweens(world.emplaceSystem<TweenSystem>()) {}
    // Turns a time into a whole number of frames. Adding 0.5 before the cut rounds to the nearest:
    // 0.3 s at 60 frames gives 18, even if the division lands just below it.
    void seconds(double s, double dt = kDt) {
        for (int i = 0, n = static_cast<int>(s / dt + 0.5); i < n; ++i) world.frame(dt);
    }
    // Must stay declared before the reference below, because members are built in this order and
    // the constructor asks the world for the system.
    World world;
    TweenSystem& tweens;
};

// The values follow from powers of two: InExpo at 0.5 is 2^-5 = 0.03125 and OutExpo is 1 minus
// that. At the ends the bare formula would miss by 2^-10, about 0.001, so 0 and 1 have to be exact
// on their own.
TEST(Ease, ExponentialCurvesAtChosenPoints) {
    struct Case {
        Ease curve;
        float t, expected;
    };
    for (const Case& c : {Case{Ease::InExpo, 0, 0}, Case{Ease::InExpo, 0.5f, 0.03125f}, Case{Ease::InExpo, 1, 1},
                          Case{Ease::OutExpo, 0, 0}, Case{Ease::OutExpo, 0.5f, 0.96875f}, Case{Ease::OutExpo, 1, 1},
                          Case{Ease::OutExpo, 0.1f, 0.5f}, Case{Ease::InOutExpo, 0.25f, 0.015625f},
                          Case{Ease::InOutExpo, 0.5f, 0.5f}, Case{Ease::InOutExpo, 0.75f, 0.984375f},
                          Case{Ease::InOutExpo, 1, 1}, Case{Ease::Linear, 0.3f, 0.3f}}) {
        EXPECT_NEAR(ease(c.curve, c.t), c.expected, 1e-6f) << static_cast<int>(c.curve) << " at " << c.t;
    }
}

TEST_F(TweenTest, TheEndValueIsReachedExactlyAndTheTweenEnds) {
    Object& chain = world.create("Chain1");
    chain.setLocalPosition({-135, 142, 0});
    Tween t = tween::moveLocal(chain, {1.3f, -2.7f, 0.4f}, 0.35f).ease(Ease::OutExpo);
    // 18 of the tween's 21 frames. OutExpo is then more than 99 percent of the way, so the check
    // shows that the end is not taken early.
    seconds(0.3);
    EXPECT_NE(chain.localPosition(), Vec3(1.3f, -2.7f, 0.4f));
    EXPECT_TRUE(t.alive());
    seconds(0.1);
    // Compared without tolerance: the last step must set the target itself and not a sum that
    // comes close to it.
    EXPECT_EQ(chain.localPosition(), Vec3(1.3f, -2.7f, 0.4f));
    EXPECT_FALSE(t.alive());
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, EachPropertyMovesOnlyWhatItNames) {
    Object& parent = world.create("Holder");
    parent.setPosition({10, 0, 0});
    Object& o = world.create("Arrow", &parent);
    o.setLocalPosition({1, 2, 3});
    tween::moveLocal(o, Axis::Y, -36, 0.5f).ease(Ease::InOutExpo);
    tween::scaleLocal(o, {1.5f, 1.5f, 0}, 0.5f);
    seconds(0.5);
    // Just y was tweened, so x and z keep their 1 and 3.
    EXPECT_EQ(o.localPosition(), Vec3(1, -36, 3));
    EXPECT_EQ(o.localScale(), Vec3(1.5f, 1.5f, 0));
    tween::move(o, {20, 5, 0}, 0.25f);
    seconds(0.25);
    EXPECT_TRUE(Vec3::approx(o.position(), {20, 5, 0}));
    // The parent stands at x = 10, so the world position 20 is 10 in local terms.
    EXPECT_TRUE(Vec3::approx(o.localPosition(), {10, 5, 0}));
    tween::move(o, Axis::X, 0, 0.25f);
    seconds(0.25);
    EXPECT_TRUE(Vec3::approx(o.position(), {0, 5, 0}));
}

TEST_F(TweenTest, ADelayedTweenWaitsThenStartsFromWhereTheTargetIsThen) {
    Object& o = world.create("Holder");
    tween::moveLocal(o, Axis::X, 10, 1).delay(0.5f);
    seconds(0.25);
    EXPECT_EQ(o.localPosition().x, 0);
    o.setLocalPosition({4, 0, 0});  // moved during the delay
    seconds(0.25);
    // The delay has just run out, and the object is still where it was put by hand.
    EXPECT_NEAR(o.localPosition().x, 4, 1e-4);
    seconds(0.5);
    // Half of the way from 4 to 10. A start remembered from before the delay would give 5.
    EXPECT_NEAR(o.localPosition().x, 7, 1e-3);
    seconds(0.5 + kDt);  // frame deltas summed in floats may fall a hair short of the nominal time
    EXPECT_EQ(o.localPosition().x, 10);
}

TEST_F(TweenTest, TwoFadesStartedTogetherChainThroughTheirDelays) {
    // A notice: fade in over 0.5 s, and out over 0.5 s after 1 s, both started at once.
    CanvasGroup& notice = world.create("noCoinsPopUp").add<CanvasGroup>();
    notice.alpha = 0;
    tween::value(notice, &notice.alpha, 1, 0.5f);
    // Its starting value must be read when the delay ends. Read now it would be 0, and the notice
    // would vanish without fading.
    tween::value(notice, &notice.alpha, 0, 0.5f).delay(1);
    seconds(0.75);
    // The first fade is over and the second waits until 1 s, so neither changes the value.
    EXPECT_EQ(notice.alpha, 1);
    seconds(0.5);
    // At 1.25 s the second fade is halfway through.
    EXPECT_NEAR(notice.alpha, 0.5f, 1e-3);
    seconds(0.3);
    EXPECT_EQ(notice.alpha, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillStopsEveryTweenOfItsTargetAndNoOther) {
    Object& drop = world.create("LightDrop");
    Object& other = world.create("DarkDrop");
    tween::scaleLocal(drop, {1.3f, 1.3f, 1}, 1).ease(Ease::OutExpo);
    tween::moveLocal(drop, {5, 0, 0}, 1);
    Tween survivor = tween::scaleLocal(other, {2, 2, 2}, 1);
    seconds(0.5);
    Vec3 scale = drop.localScale(), position = drop.localPosition();
    // Returns how many tweens it stopped: the scaling and the move.
    EXPECT_EQ(tween::kill(drop), 2);
    seconds(1);
    EXPECT_EQ(drop.localScale(), scale);
    EXPECT_EQ(drop.localPosition(), position);
    EXPECT_EQ(other.localScale(), Vec3(2, 2, 2));
    // Not killed but finished, as its one second has passed by now.
    EXPECT_FALSE(survivor.alive());
    EXPECT_EQ(tween::kill(drop), 0);
}

TEST_F(TweenTest, AHandleKillsOnlyItsOwnTweenAndGoesDeadForGood) {
    Object& o = world.create("Tear");
    Tween first = tween::scaleLocal(o, {1.5f, 1.5f, 0}, 0.5f);
    first.kill();
    Tween second = tween::scaleLocal(o, {3, 3, 3}, 0.5f);  // reuses the slot
    first.kill();
    // A call through the dead handle must not reach the tween now in its slot. If it did, the
    // second tween would still be waiting after half a second.
    first.delay(5);
    EXPECT_FALSE(first.alive());
    EXPECT_TRUE(second.alive());
    seconds(0.5);
    EXPECT_EQ(o.localScale(), Vec3(3, 3, 3));
}

TEST_F(TweenTest, ATweenDiesWithItsTargetObjectOrOwner) {
    Object& o = world.create("Chain2");
    tween::moveLocal(o, {164, 125, 0}, 1);
    CanvasGroup& group = world.create("fadeToWhite").add<CanvasGroup>();
    // The tween writes through a plain pointer into the component, so the owner passed with it is
    // what tells when the pointer goes bad.
    tween::value(group, &group.alpha, 1, 1);
    seconds(0.25);
    world.destroy(o);
    // Destroys the component alone; its object stays, so watching the object would not be enough.
    world.destroy(group);
    seconds(0.5);  // the sanitizer sees any write into the freed object or field
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, RealTimeTweensRunAtTimeScaleZeroAndGameTimeOnesWait) {
    CanvasGroup& hud = world.create("hud").add<CanvasGroup>();
    CanvasGroup& overlay = world.create("overlay").add<CanvasGroup>();
    hud.alpha = overlay.alpha = 0;
    tween::value(hud, &hud.alpha, 1, 1).delay(0.4f).realTime();
    tween::value(overlay, &overlay.alpha, 1, 1);
    world.clock().timeScale = 0;
    // The delay of 0.4 plus one second of fading, and one frame to spare for rounding.
    seconds(1.4 + kDt);
    EXPECT_EQ(hud.alpha, 1);
    EXPECT_EQ(overlay.alpha, 0);
}

TEST_F(TweenTest, AccessorsMayStartAndKillTweensWhileBeingTweened) {
    CanvasGroup& f = world.create("f").add<CanvasGroup>();
    f.alpha = 0;
    Object& other = world.create("other");
    int started = 0;
    tween::value(
        f, [&] { return f.alpha; },
        [&](float v) {
            f.alpha = v;
            // Half a second is about 30 steps, below the limit of 40, so a tween is started at
            // practically every step.
            if (started++ < 40) tween::moveLocal(other, {1, 0, 0}, 0.1f);  // grows the slots mid-step
            // The end value arrives exactly, so this comparison holds and the tween is killed from
            // inside its own setter.
            if (v == 1) tween::kill(f);
        },
        1, 0.5f);
    seconds(0.6);
    EXPECT_EQ(f.alpha, 1);
    EXPECT_EQ(other.localPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, SteadyStateAllocatesNothingWhenTweensEndAndStartAgain) {
    std::vector<Object*> objects;
    for (int i = 0; i < 50; ++i) objects.push_back(&world.create("o"));
    auto startAll = [&] {
        for (Object* o : objects) {
            tween::moveLocal(*o, {1, 2, 3}, 0.2f).ease(Ease::InOutExpo);
            tween::scaleLocal(*o, {2, 2, 2}, 0.1f).delay(0.05f);
        }
    };
    startAll();
    seconds(0.3);  // the slots grow to their busiest once
    testing_support::AllocationCounter allocations;
    for (int round = 0; round < 3; ++round) {
        startAll();
        // Steps the tween system directly and not through world.frame, so the count is not mixed
        // with the work of other parts of the world.
        for (int i = 0; i < 20; ++i) tweens.animate(world);
        for (int i = 0; i < 5; ++i) tween::kill(*objects[i]);
    }
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(TweenTest, TheSlotsKeptReadyServeEvenTheFirstTweensWithoutAllocating) {
    std::vector<Object*> objects;
    // One object for every slot kept ready, so the tweens below use up the reserve without going
    // past it.
    for (size_t i = 0; i < TweenSystem::kReadySlots; ++i) objects.push_back(&world.create("o"));
    // Starts before the first tween, so there is no warm-up round as in the test above.
    testing_support::AllocationCounter allocations;
    for (Object* o : objects) tween::moveLocal(*o, {1, 2, 3}, 0.1f);
    seconds(0.2);  // every one ends and hands its slot back
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(tweens.activeCount(), 0u);
    EXPECT_EQ(objects.back()->localPosition(), Vec3(1, 2, 3));
}

}  // namespace
