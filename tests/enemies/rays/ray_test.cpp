/*
 * Checks the timing of ray emitters and of the carrier that moves two of them. The single emitter
 * is sampled once per frame, and changes between one sample and the next give the times of
 * charging, sparks, beam, discharge and rest. The carrier's two emitters are compared frame by
 * frame for exact equality, and its mover is run at two frame rates to pin down how its drift
 * depends on them.
 */
#include "enemies/goblins/goblin_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/slider.hpp"
#include "game/enemies/rays/move_forward_ray.hpp"
#include "game/enemies/rays/mover_rays.hpp"
#include "game/enemies/rays/ray_enemy.hpp"

#include <gtest/gtest.h>

using game::RayEnemy;

namespace {

class Rays : public goblintest::GoblinFixture {};

// When each step of one emitter's cycle happened, read frame by frame.
struct Cycle {
    // A negative time means the step has not been seen yet. The sampling loop relies on this, both
    // to take the start once and to know when to stop.
    double started = -1, charged = -1, fired = -1, beamGone = -1, emptied = -1, rechargeStarted = -1;
    std::vector<double> sparks;
    float chargeWhenFull = 0, chargeWhenEmptied = -1;
    // The starting values are the failing ones, so a beam that never fires or never reaches its
    // stop animation cannot pass unnoticed.
    bool loopSoundWhileFiring = false, loopSoundAfterStop = true, stopPlayed = false;
};

}  // namespace

namespace {

struct ChargeCase {
    float chargeRate;
    double toFull;        // from the start of the charging
    float chargeWhenFull;
    double discharge;     // from the beam's end to the empty bar
};

}  // namespace

TEST_F(Rays, AnEmitterChargesSparksFiresForSevenSecondsAndAHalfDischargesAndRests) {
    // At rate 1 the bar reaches 10 in ten steps of 0.1 s. At rate 3 it goes 3, 6, 9, 12 in 0.4 s,
    // passing the slider's maximum of 10 without being cut back. Emptying takes the same number of
    // steps at 0.05 s each: 0.5 s and 0.2 s.
    const ChargeCase cases[] = {{1, 1.0, 10, 0.5}, {3, 0.4, 12, 0.2}};
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.chargeRate);
        eng::Object& root = spawn("RayEmitter", {6, 3, 0});
        eng::Object& emitter = *root.child(0);
        auto* ray = emitter.get<RayEnemy>();
        ray->chargeRate = c.chargeRate;
        ASSERT_FLOAT_EQ(ray->ChargeSlider->maxValue(), 10);
        std::vector<double>& starts = recordEvent(emitter, "StartRayLoop");
        Cycle k;
        int sparks = 0;
        bool wasCharged = false, wasFiring = false;
        for (int i = 0; i < 60 * 25 && k.rechargeStarted < 0; ++i) {
            frames(1);
            const double t = now();
            if (k.started < 0 && !starts.empty()) k.started = starts[0];
            if (ray->laserCharged && !wasCharged) {
                k.charged = t;
                k.chargeWhenFull = ray->laserCharge;
            }
            if (!ray->laserCharged && wasCharged) {
                k.emptied = t;
                k.chargeWhenEmptied = ray->laserCharge;
            }
            // Only a rise counts as a spark, so a reset of the counter to zero is followed without
            // being recorded.
            if (ray->numOfSparks > sparks) k.sparks.push_back(t);
            sparks = ray->numOfSparks;
            const bool firing = ray->Ray->activeSelf();
            if (firing && !wasFiring) k.fired = t;
            if (!firing && wasFiring) k.beamGone = t;
            // Overwritten on each frame of the state, so what remains is the reading from the last
            // such frame. The stop reading below works the same way.
            if (firing && ray->RayAnimator->isInState("Fire")) k.loopSoundWhileFiring = playing("LaserLoopSFX");
            if (firing && ray->RayAnimator->isInState("Stop")) {
                k.stopPlayed = true;
                k.loopSoundAfterStop = playing("LaserLoopSFX");
            }
            // On the frame the bar empties its charge is 0, so this can first hold on a later
            // frame, when the next charge has begun.
            if (k.emptied > 0 && ray->laserCharge > 0) k.rechargeStarted = t;
            wasCharged = ray->laserCharged;
            wasFiring = firing;
        }
        // A little under two frames at 60 per second, since each event is seen only at the end of
        // the frame it fell in.
        const double tol = 0.03;
        ASSERT_GE(k.started, 0);
        EXPECT_NEAR(k.charged - k.started, c.toFull, tol);
        EXPECT_FLOAT_EQ(k.chargeWhenFull, c.chargeWhenFull);
        ASSERT_EQ(k.sparks.size(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(k.sparks[i] - k.charged, 1.0 * (i + 1), tol) << "spark " << i;
        // The fourth spark and the beam both come 4 s after the bar is full.
        EXPECT_NEAR(k.fired - k.charged, 4, tol);
        EXPECT_NEAR(k.beamGone - k.fired, 7.6, tol);
        EXPECT_TRUE(k.loopSoundWhileFiring);
        EXPECT_TRUE(k.stopPlayed);
        EXPECT_FALSE(k.loopSoundAfterStop);
        EXPECT_NEAR(k.emptied - k.beamGone, c.discharge, tol);
        EXPECT_FLOAT_EQ(k.chargeWhenEmptied, 0);
        // Three seconds of rest, then the 0.1 s that pass before the first charging step lifts the
        // bar above 0.
        EXPECT_NEAR(k.rechargeStarted - k.emptied, 3 + 0.1, tol);
        world->destroy(root);
        frames(1);
    }
}

TEST_F(Rays, ACarriersTwoEmittersStartInOneFrameAndStayInStepCycleAfterCycle) {
    eng::Object& carrier = spawn("RayCarrier", {6, 3.25f, 0});
    auto* mover = carrier.get<game::MoverRays>();
    RayEnemy* up = mover->RayUp.get();
    RayEnemy* down = mover->RayDown.get();
    ASSERT_TRUE(up && down);
    eng::Animator* rig = mover->myAnimator.get();
    EXPECT_TRUE(rig->isInState("Waiting"));
    // Waiting for either emitter and then comparing both shows that they started in the same
    // frame. A late one would still be at 0.
    ASSERT_TRUE(runUntil([&] { return up->laserCharge > 0 || down->laserCharge > 0; }, 8));
    EXPECT_FLOAT_EQ(up->laserCharge, down->laserCharge);
    EXPECT_TRUE(rig->isInState("Firing"));
    int cycles = 0;
    bool wasFiring = false;
    for (int i = 0; i < 60 * 60 && cycles < 3; ++i) {
        frames(1);
        // The charges are compared exactly, not within a tolerance: both emitters must take
        // identical steps. The assertion stops at the first frame where they part.
        ASSERT_EQ(up->laserCharge, down->laserCharge) << "at " << now();
        ASSERT_EQ(up->Ray->activeSelf(), down->Ray->activeSelf()) << "at " << now();
        ASSERT_EQ(up->numOfSparks, down->numOfSparks);
        // A cycle is counted when the beam goes out, so three cycles include three complete beams.
        if (wasFiring && !up->Ray->activeSelf()) ++cycles;
        wasFiring = up->Ray->activeSelf();
    }
    EXPECT_EQ(cycles, 3);
    stats->spawnHouse = true;
    frames(1);
    EXPECT_TRUE(rig->isInState("End"));
}

namespace {

struct DriftCase {
    double framesPerSecond;
    float perSecond;  // drift over one second, per unit of scrollSpeed
};

}  // namespace

TEST_F(Rays, ACarriersMoverDriftsMoreAtLowerFrameRatesOnTopOfItsSteadySpeed) {
    const DriftCase cases[] = {{60, 0.336f}, {30, 0.632f}};
    for (const DriftCase& c : cases) {
        SCOPED_TRACE(c.framesPerSecond);
        eng::Object& o = world->create("Carrier");
        auto& mover = o.add<game::MoveForwardRay>();
        mover.scrollSpeed = 2;
        mover.speed = 10;
        // One frame is run before the position is read, so the first frame is left out of the
        // measured second.
        world->frame(1.0 / c.framesPerSecond);
        const float from = o.position().x;
        for (int i = 0; i < static_cast<int>(c.framesPerSecond); ++i) world->frame(1.0 / c.framesPerSecond);
        // The steady speed of 10 gives 10 units in the second, which are taken off. What is left,
        // with scrollSpeed 2, is 0.672 units at 60 frames per second and 1.264 at 30.
        EXPECT_NEAR(o.position().x - from - 10, c.perSecond * 2, 0.002);
        world->destroy(o);
        frames(1);
    }
}
