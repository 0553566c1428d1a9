/*
 * Checks the clockwork rabbit's energy balls and the clockwork bombs against the world clock and
 * their own fields. The ball tests let a real rabbit fire, then follow the ball as it drifts, is
 * kicked, hits an enemy or runs out of time; the bomb tests take the bomb straight from its pool.
 * A ball is the child of a pooled container, so its flight is read from the ball but its return to
 * the pool from the parent. Helpers that already let frames pass shift the start times, and the
 * tests subtract those frames.
 */
#include "enemies/clockwork/steampunk_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/clockwork/clockwork_bomb.hpp"
#include "game/enemies/clockwork/clockwork_rabbit_proyectile.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using steampunktest::SteampunkFixture;
using steampunktest::turnOf;

namespace {

class EnergyBalls : public SteampunkFixture {
protected:
    // A rabbit at (6, 3) and the first ball it fires, a few frames into its flight.
    eng::Object* rabbitAndItsBall() {
        rabbit = &spawn("ClockworkRabbit", {6, 3, 0});
        // Waits up to 6 s for the rabbit to fire by itself. On a timeout the null result stops the
        // caller at its ASSERT_NE.
        if (!runUntil([&] { return firstOut("ClockworkRabitProyectiles") != nullptr; }, 6)) return nullptr;
        // Tests that time the flight must count these three frames as already flown.
        frames(3);
        return firstOut("ClockworkRabitProyectiles");
    }
    // Overwritten by each call of the helper and not cleared when the rabbit is destroyed, so a
    // test that destroys it has to remember that it did.
    eng::Object* rabbit = nullptr;
};

}  // namespace

TEST_F(EnergyBalls, AWaveGrowingOverTwentyFramesAcrossAnAxisThatDriftsLeftAtOneUnitASecond) {
    eng::Object* ball = rabbitAndItsBall();
    ASSERT_NE(ball, nullptr);
    auto* shot = ball->get<game::ClockworkRabbitProyectile>();
    // With the three frames of the helper this makes 23, just past the twenty the wave needs to
    // reach its full height.
    frames(20);
    EXPECT_FLOAT_EQ(shot->localmagnitude, shot->magnitude);
    // The point on the axis, without the wave. The drift is measured here because the ball's own
    // position also swings up and down.
    const eng::Vec3 centre = shot->pos;
    frames(60);
    EXPECT_NEAR(shot->pos.x, centre.x - 1.0f, 0.02f);
    // The phase comes from the world clock and not from the ball's age, so the expected height can
    // be worked out at any frame. The swing reaches 2 units either way and repeats about every
    // 1.57 s.
    const float wave = std::sin(static_cast<float>(world->clock().time()) * 4) * 2;
    EXPECT_NEAR(ball->position().y, shot->pos.y + wave, 1e-3f);
}

TEST_F(EnergyBalls, AKickedBallStopsWavingAndFliesStraightAtThirteenUnitsASecond) {
    struct Case {
        const char* name;
        bool reflect;
        bool rabbitGone;  // destroyed before the kick: the aim has nothing to go back to
    };
    const Case cases[] = {{"aimed back at its rabbit", true, false},
                          {"plain kick", false, false},
                          {"aimed, its rabbit gone", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        eng::Object* ball = rabbitAndItsBall();
        ASSERT_NE(ball, nullptr);
        // Taken now, since in the last case the rabbit no longer exists when the heading is
        // checked.
        const eng::Vec3 rabbitAt = rabbit->position();
        if (c.rabbitGone) {
            world->destroy(*rabbit);
            frames(1);
        }
        // The kick stays for two frames, enough for the contact, and is removed before the flight
        // is measured so that it cannot touch the ball again.
        eng::Object& k = kick(ball->position(), c.reflect);
        frames(2);
        world->destroy(k);
        EXPECT_TRUE(log.contains("kick"));
        const eng::Vec3 from = ball->position();
        frames(30);
        const eng::Vec3 moved = ball->position() - from;
        // 30 frames are half a second, so 6.5 units. This is the distance between the two end
        // points, which comes out right only if the path is straight.
        EXPECT_NEAR(moved.length(), 13.0f * 30 / 60, 0.05f);
        const float heading = std::atan2(moved.y, moved.x) * eng::kRad2Deg;
        // An aimed kick without its rabbit belongs in the other branch: it is expected to turn the
        // ball just as a plain kick does.
        if (c.reflect && !c.rabbitGone) {
            const eng::Vec3 toRabbit = rabbitAt - from;
            EXPECT_NEAR(heading, std::atan2(toRabbit.y, toRabbit.x) * eng::kRad2Deg, 2.0f);
        } else {
            // Turned a whole 120 to 239 degrees: it flies along its -x, so off to the right.
            const float turn = turnOf(*ball);
            EXPECT_GE(turn, 119.99f);
            EXPECT_LE(turn, 239.01f);
        }
        // Clears every copy, as the rabbit may have fired more than the one followed here; the
        // next case must pick up a ball of its own.
        for (eng::Object* c2 : pooler->copies("ClockworkRabitProyectiles")) c2->setActive(false);
        if (rabbit && !c.rabbitGone) world->destroy(*rabbit);
        frames(1);
    }
}

TEST_F(EnergyBalls, AKickedBallHandedOutAgainWavesAndDriftsAtItsOwnPaceForItsWholeLifetime) {
    eng::Object* ball = rabbitAndItsBall();
    ASSERT_NE(ball, nullptr);
    auto* shot = ball->get<game::ClockworkRabbitProyectile>();
    // Read before the kick, which raises the field to 15; the new throw has to bring this value
    // back.
    const float authored = shot->speed;
    eng::Object& k = kick(ball->position(), false);
    frames(2);
    world->destroy(k);
    // Without its rabbit nothing else takes balls from the pool, so the hand-outs below are the
    // only ones.
    world->destroy(*rabbit);
    frames(1);
    ASSERT_TRUE(shot->reflected);
    EXPECT_FLOAT_EQ(shot->speed, 15);  // the kick quickens it
    seconds(2);  // half its lifetime spent in the kicked flight
    ASSERT_TRUE(ball->activeInHierarchy());
    // Taken over while still out (every copy in flight), as the pool does: a new throw of the same ball.
    eng::Object* container = ball->parent();
    eng::Object* again = nullptr;
    // Each hand-out may return a different copy, so it asks at most once per copy until the kicked
    // ball's container comes round.
    for (size_t i = 0; i < pooler->copies("ClockworkRabitProyectiles").size() && again != container; ++i)
        again = pooler->SpawnFromPool("ClockworkRabitProyectiles", {8, 2, 0}, {}, true);
    ASSERT_EQ(again, container);
    const double thrown = now();
    frames(1);
    EXPECT_FALSE(shot->reflected);
    EXPECT_FLOAT_EQ(shot->speed, authored);
    EXPECT_LT(shot->localmagnitude, shot->magnitude);  // its wave grows again from nothing
    const eng::Vec3 centre = shot->pos;
    frames(60);
    // Over 60 frames, one second, the drift equals the speed itself. At the kicked speed it would
    // be 15 units.
    EXPECT_NEAR(shot->pos.x, centre.x - authored, 0.02f);
    const float wave = std::sin(static_cast<float>(world->clock().time()) * 4) * shot->magnitude;
    EXPECT_NEAR(ball->position().y, shot->pos.y + wave, 1e-3f);
    // Its lifetime counts from this throw: 4 s, not what was left of the kicked flight.
    ASSERT_TRUE(runUntil([&] { return !container->activeSelf(); }, 3.5));
    // The first flight had lasted six frames and 2 s, so a 4 s timer left over from it would have
    // ended this throw after about 1.9 s.
    EXPECT_NEAR(now() - thrown, 4.0, 0.05);
}

TEST_F(EnergyBalls, KickedBackItHurtsTheFirstEnemyItMeetsAndLogsItsName) {
    testing_support::LogCapture log;
    eng::Object* ball = rabbitAndItsBall();
    ASSERT_NE(ball, nullptr);
    eng::Object& k = kick(ball->position(), false);
    frames(1);
    world->destroy(k);
    frames(1);
    // A turned ball flies along its own -x, so this puts the enemy half a unit ahead of it,
    // whatever angle the kick drew.
    eng::Object& target = enemyBody(ball->position() + ball->right() * -0.5f, 100);
    target.name = "Cog";
    frames(2);
    // The kicked ball takes 10 from the enemy's 100 and is then used up, container and all.
    EXPECT_FLOAT_EQ(target.get<game::EnemyHealth>()->health, 90);
    EXPECT_TRUE(log.contains("hit Cog"));
    EXPECT_FALSE(ball->parent()->activeSelf());
}

TEST_F(EnergyBalls, AMissedBallIsBackInItsPoolFourSecondsAfterItLeft) {
    eng::Object* ball = rabbitAndItsBall();
    ASSERT_NE(ball, nullptr);
    // The helper returned three frames after it saw the ball out, so the start lies that far back.
    const double left = now() - 3 * enemytest::kFrame;
    eng::Object* container = ball->parent();
    ASSERT_TRUE(runUntil([&] { return !container->activeSelf(); }, 6));
    EXPECT_NEAR(now() - left, 4.0, 0.05);
}

namespace {

// The pool holds a single bomb, so it has to be back before it can be handed out again, and every
// hand-out in a test gives the same object.
class Bombs : public SteampunkFixture {
protected:
    eng::Animator* animatorOf(eng::Object& bomb) { return bomb.getInChildren<eng::Animator>(true); }
};

}  // namespace

TEST_F(Bombs, OneHitOfAnyShotBlowsItUpAndTheBlastHandsItBackToThePool) {
    for (float damage : {1.0f, 10.0f, 60.0f}) {
        SCOPED_TRACE(damage);
        eng::Object& bomb = handOut("ClockworkBombs", {6, 2, 0});
        bomb.get<game::EnemyHealth>()->Strike(damage);
        frames(2);
        EXPECT_TRUE(animatorOf(bomb)->isInState("Explode"));
        ASSERT_TRUE(runUntil([&] { return !bomb.activeSelf(); }, 1.0));
        // Reused, it has no health left (filled only at its first start): it goes off at once.
        eng::Object& again = handOut("ClockworkBombs", {6, -2, 0});
        ASSERT_EQ(&again, &bomb);
        frames(1);
        EXPECT_TRUE(animatorOf(again)->isInState("Explode"));
        // Waits for the blast to end, or the next damage value would find the only bomb still out.
        ASSERT_TRUE(runUntil([&] { return !bomb.activeSelf(); }, 1.0));
    }
}

TEST_F(Bombs, UnhitItWalksRightAndGoesOffWhenItsFuseRunsOut) {
    eng::Object& bomb = handOut("ClockworkBombs", {6, 2, 0});
    const auto* cs = bomb.get<game::ClockworkBomb>();
    // handOut() has already let one frame pass since the bomb left the pool.
    const double out = now() - enemytest::kFrame;
    const float x = bomb.position().x;
    ASSERT_TRUE(runUntil([&] { return animatorOf(bomb)->isInState("Explode"); }, 10));
    EXPECT_NEAR(now() - out, cs->timeToExplode, 0.05);
    EXPECT_TRUE(playing("ClockworkBombExplode"));
    // The walk is checked up to the moment the blast starts. The slack also covers the first
    // frame, walked before x was read.
    EXPECT_NEAR(bomb.position().x - x, cs->speed * (now() - out), 0.1);
    ASSERT_TRUE(runUntil([&] { return !bomb.activeSelf(); }, 1.5));
    EXPECT_LT(now() - out, cs->timeToExplode + 1.05);
}

TEST_F(Bombs, ItGoesOffWithOneExplosionSoundWhetherItsFuseRanOutOrItWasShotDown) {
    struct Case {
        const char* name;
        bool shot;
    };
    // The fuse first: a bomb shot down would go off again at its next hand-out.
    for (const Case& c : {Case{"fuse", false}, Case{"shot down", true}}) {
        SCOPED_TRACE(c.name);
        // Silences what may be left of the previous case's explosion, so that this case starts
        // from a stopped sound.
        audio->Stop("ClockworkBombExplode");
        eng::Object& bomb = handOut("ClockworkBombs", {6, 2, 0});
        if (c.shot) bomb.get<game::EnemyHealth>()->Strike(1);
        const double fuse = bomb.get<game::ClockworkBomb>()->timeToExplode;
        // The window runs 1.2 s past the expected blast so that a second sound would be caught. In
        // the fuse case this is the bomb's first hand-out, when two fuses burn, and still only one
        // sound may start.
        EXPECT_EQ(playsDuring("ClockworkBombExplode", c.shot ? 1.2 : fuse + 1.2), 1);
        EXPECT_FALSE(bomb.activeSelf());
    }
}

TEST_F(Bombs, ItsFirstHandOutRunsTwoFusesAndEachLaterOneOne) {
    // Kept as the game has always done it: the hand-out and the first start each light a fuse.
    eng::Scheduler& s = world->scheduler();
    // Only differences from this count are compared, so routines already running do not matter.
    const size_t before = s.runningCount();
    eng::Object& bomb = handOut("ClockworkBombs", {6, 2, 0});
    EXPECT_EQ(s.runningCount(), before + 2);
    ASSERT_TRUE(runUntil([&] { return !bomb.activeSelf(); }, 10));
    frames(1);
    // Both fuses have to be gone after the blast, or the count for the next hand-out would start
    // too high.
    EXPECT_EQ(s.runningCount(), before);
    handOut("ClockworkBombs", {6, 2, 0});
    // The object starts only once, so a reused bomb gets just the fuse of its hand-out.
    EXPECT_EQ(s.runningCount(), before + 1);
}

TEST_F(Bombs, TheStagesEndBlowsUpEveryBombOut) {
    eng::Object& bomb = handOut("ClockworkBombs", {6, 2, 0});
    // Neither struck nor out of time, the bomb has only this flag to set it off.
    stats->spawnHouse = true;
    frames(2);
    EXPECT_TRUE(animatorOf(bomb)->isInState("Explode"));
}
