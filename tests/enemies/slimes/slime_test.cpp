/*
 * Follows a slime's ball from the moment it is spat: its straight flight, the two kinds of kick,
 * and the hit on an enemy after it has been sent back. Each test gets its ball from the same
 * helper, which spawns a slime and waits for the pool to hand one out. The ball hangs under a
 * holder that stays at the launch point, so the tests read the launch position from the parent and
 * the flight from the ball itself.
 */
#include "enemies/clockwork/steampunk_fixture.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/slimes/slime_ball.hpp"

#include <gtest/gtest.h>

using steampunktest::SteampunkFixture;
using steampunktest::turnOf;

namespace {

class SlimeBalls : public SteampunkFixture {
protected:
    // A slime at (6, 3) and its first ball, just spat.
    eng::Object* slimeAndItsBall() {
        // Kept in the fixture because some tests later move or destroy the slime. The helper
        // returns null if no ball comes out in time, so callers assert on it first.
        slime = &spawn("Slime", {6, 3, 0});
        if (!runUntil([&] { return firstOut("SlimeBall") != nullptr; }, 6)) return nullptr;
        return firstOut("SlimeBall");
    }
    eng::Object* slime = nullptr;
};

}  // namespace

TEST_F(SlimeBalls, ItLeavesBelowAndLeftOfTheSlimeAndFliesLeftAtTenUnitsASecond) {
    eng::Object* ball = slimeAndItsBall();
    ASSERT_NE(ball, nullptr);
    const eng::Vec3 launch = ball->parent()->position();
    EXPECT_LT((launch - slime->position()).length(), 1e-3f);
    const eng::Vec3 at = ball->position();
    EXPECT_NEAR(at.y, launch.y - 0.51f, 1e-3f);
    frames(30);
    // Thirty frames are half a second, and at 10 units a second that makes 5 units to the left.
    EXPECT_NEAR(ball->position().x, at.x - 5.0f, 0.05f);
    EXPECT_NEAR(ball->position().y, at.y, 1e-4f);
}

TEST_F(SlimeBalls, KickedWithReflectItGoesBackToWhereItWasLaunchedEvenIfTheSlimeMoved) {
    eng::Object* ball = slimeAndItsBall();
    ASSERT_NE(ball, nullptr);
    const eng::Vec3 launch = ball->parent()->position();
    frames(20);
    // With the slime elsewhere, a ball that came back to its launch point cannot have been homing
    // on the slime.
    slime->setPosition({12, -2, 0});
    eng::Object& k = kick(ball->position(), true);
    frames(1);
    world->destroy(k);
    // The ball need not stop at the launch point, so the closest approach over the second is kept,
    // not the final distance.
    float nearest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        nearest = std::min(nearest, (ball->position() - launch).length());
    }
    EXPECT_LT(nearest, 0.2f);
    EXPECT_TRUE(ball->get<game::SlimeBall>()->reflected);
}

TEST_F(SlimeBalls, APlainKickTurnsItAWholeNumberOfDegreesBetween120And239) {
    // The angle can differ from kick to kick, so several are sampled.
    for (int i = 0; i < 4; ++i) {
        eng::Object* ball = slimeAndItsBall();
        ASSERT_NE(ball, nullptr);
        eng::Object& k = kick(ball->position(), false);
        frames(2);  // a ball spat this frame meets the kick once its first step has placed it
        world->destroy(k);
        const float turn = turnOf(*ball);
        EXPECT_GE(turn, 119.99f);
        EXPECT_LE(turn, 239.01f);
        EXPECT_NEAR(turn, std::round(turn), 0.01f);
        // An old ball left active could be the one firstOut returns in the next round.
        for (eng::Object* c : pooler->copies("SlimeBall")) c->setActive(false);
        world->destroy(*slime);
        frames(1);
    }
}

TEST_F(SlimeBalls, SentBackItHurtsTheFirstEnemyItMeetsOnceAndGoesBackToThePool) {
    eng::Object* ball = slimeAndItsBall();
    ASSERT_NE(ball, nullptr);
    // Not yet sent back: an enemy in its way is left alone.
    eng::Object& bystander = enemyBody(ball->position() + eng::Vec3{-0.4f, 0, 0}, 100);
    frames(3);
    EXPECT_FLOAT_EQ(bystander.get<game::EnemyHealth>()->health, 100);
    world->destroy(bystander);
    eng::Object& k = kick(ball->position(), false);
    frames(1);
    world->destroy(k);
    // A ball flies towards its own left, so after the kick the target is placed 0.4 units along
    // the ball's new heading.
    eng::Object& target = enemyBody(ball->position() + ball->right() * -0.4f, 100);
    frames(3);
    auto* h = target.get<game::EnemyHealth>();
    // One hit of 10, although the ball had three frames in which to touch the target.
    EXPECT_FLOAT_EQ(h->health, 90);
    // The holder is what goes back to the pool, and the reflected mark is cleared so that the next
    // use starts as an ordinary ball.
    EXPECT_FALSE(ball->parent()->activeSelf());
    EXPECT_FALSE(ball->get<game::SlimeBall>()->reflected);
}
