/*
 * Checks that PauseStart stops game time at the start of a scene, fades a cover image and lets
 * time run again after its two waits. The world's frames keep passing real time while the time
 * scale is 0, so the tests can step through the freeze. With waits of 1.0 and 1.5 s the release
 * comes at about 2.5 s.
 */
#include "game/flow/pause_start.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct OpeningFreeze : ::testing::Test {
    eng::World world;
    eng::Image* cover = nullptr;
    game::PauseStart* freeze = nullptr;

    void SetUp() override {
        eng::Object& o = world.create("Cover");
        cover = &o.add<eng::Image>();
        // The cover starts disabled, so finding it enabled after the first frame proves that the
        // component turned it on.
        cover->setEnabled(false);
        freeze = &world.create("PauseStart").add<game::PauseStart>();
        freeze->pausetime1 = 1.0f;
        freeze->pausetime2 = 1.5f;
        freeze->image = cover;
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world.frame(kFrame);
    }
};

}  // namespace

TEST_F(OpeningFreeze, GameTimeWaitsBehindTheFadingCoverForBothRealTimeWaits) {
    testing_support::LogCapture log;
    world.frame(kFrame);
    EXPECT_TRUE(freeze->pause);
    EXPECT_TRUE(cover->enabled());
    EXPECT_EQ(world.clock().timeScale, 0);
    EXPECT_TRUE(log.contains("started coroutine"));
    const double frozenAt = world.clock().time();  // the first frame began before the freeze

    seconds(0.95);
    EXPECT_EQ(cover->color.a, 1) << "the fade starts after pausetime1";
    seconds(0.4);  // three steps of a tenth
    // At about 1.35 s three steps have run since the first wait ended, each taking 0.1 from the
    // alpha: 1 - 0.3 = 0.7.
    EXPECT_NEAR(cover->color.a, 0.7f, 1e-4);
    seconds(1.0);  // 2.3 s: cleared, and never below nothing
    EXPECT_EQ(cover->color.a, 0);
    EXPECT_TRUE(freeze->pause);
    EXPECT_EQ(world.clock().time(), frozenAt) << "no game time has passed";
    EXPECT_FALSE(log.contains("time waited"));

    seconds(0.3);  // 2.7 s: past pausetime1 + pausetime2
    EXPECT_FALSE(freeze->pause);
    EXPECT_EQ(world.clock().timeScale, 1);
    EXPECT_TRUE(log.contains("time waited"));
    const double runningAt = world.clock().time();
    // Game time must again advance at the full rate, half a second for half a second, and not
    // merely have a scale of 1.
    seconds(0.5);
    EXPECT_NEAR(world.clock().time() - runningAt, 0.5, 1e-3);
}

TEST_F(OpeningFreeze, WithoutACoverOnlyTimeIsHeld) {
    // The image is optional: without it the freeze and the release must work just the same.
    freeze->image = {};
    world.frame(kFrame);
    EXPECT_EQ(world.clock().timeScale, 0);
    // 2.6 s lies just past the two waits together, 1.0 + 1.5.
    seconds(2.6);
    EXPECT_EQ(world.clock().timeScale, 1);
}
