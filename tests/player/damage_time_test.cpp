/*
 * Checks the slow-down after a hit: TimeDamageStop drops the world clock's timeScale, and the
 * component raises it back to 1 while RestoreTime is set. The tests step a private world by fixed
 * 1/60 s frames and read the scale between them.
 */
#include "game/player/damage_time.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct HitStop : ::testing::Test {
    eng::World world;
    game::DamageTime& stop = world.create("Character").add<game::DamageTime>();
    HitStop() { world.frame(kFrame); }
    float scale() { return world.clock().timeScale; }
};

}  // namespace

TEST_F(HitStop, ClimbsBackToExactlyOneInAboutTwentyFrames) {
    stop.TimeDamageStop(0.05f, 10, 0.4f);
    EXPECT_FLOAT_EQ(scale(), 0.05f);
    EXPECT_TRUE(stop.RestoreTime);
    int frames = 0;
    float previous = scale();
    // The bound of 100 keeps a climb that never finishes from hanging the run.
    while (stop.RestoreTime && frames < 100) {
        world.frame(kFrame);
        ++frames;
        EXPECT_GT(scale(), previous);
        EXPECT_LE(scale(), 1.0f);  // never runs faster than normal on the way back
        previous = scale();
    }
    EXPECT_EQ(scale(), 1.0f);
    // Growth by a factor of 1 + 10/60 per frame fits these bounds: 0.05 reaches about 0.94 after
    // 19 frames and passes 1 on the 20th.
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 22);
}

TEST_F(HitStop, WithoutADelayItClimbsAtOnce) {
    stop.TimeDamageStop(0.5f, 10, 0);
    EXPECT_TRUE(stop.RestoreTime);
    for (int i = 0; i < 10; ++i) world.frame(kFrame);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FALSE(stop.RestoreTime);
}

TEST_F(HitStop, TimeFrozenInTheSameFrameStaysFrozen) {
    // A hit that kills: the hit stop starts, then the death freezes time before the climb runs.
    stop.TimeDamageStop(0.05f, 10, 0.4f);
    world.clock().timeScale = 0;
    for (int i = 0; i < 120; ++i) world.frame(kFrame);
    EXPECT_EQ(scale(), 0.0f);
    EXPECT_TRUE(stop.RestoreTime);
}
