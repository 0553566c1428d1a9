// Simulated bodies: gravity, forces, velocities in our units, and the object and body following
// each other both ways.

#include "physics_fixture.hpp"

#include <gtest/gtest.h>

using namespace eng;
using namespace physics_test;

namespace {

// Most tests here start from this body without a collider, set its motion, run a number of 0.02 s
// steps and compare with values worked out by hand. The last three build their own worlds, for a
// body that starts inactive and for mirrored objects. The world must stay declared first, because
// the two references are initialised from it.
struct Falling {
    PhysicsWorld w;
    Object& body;
    Rigidbody2D& rb;
    Falling() : body(w.world.create("Character")), rb(body.add<Rigidbody2D>()) { w.physics.setGravity({0, -9.8f}); }
};

}  // namespace

TEST(Rigidbody, GravityScaleTwoPullsDownAndItsNegationPullsUp) {
    Falling f;
    f.rb.gravityScale = 2;
    f.w.step(10);  // v = -19.6 * 0.2, y = -19.6 * 0.02^2 * (1 + ... + 10)
    EXPECT_NEAR(f.rb.velocity().y, -3.92f, 1e-4f);
    EXPECT_NEAR(f.body.position().y, -19.6f * 0.0004f * 55, 1e-4f);

    // Twenty steps of +0.392 take the speed from -3.92 to +3.92.
    f.rb.gravityScale = -2;  // the rift flips it
    f.w.step(20);
    EXPECT_NEAR(f.rb.velocity().y, 3.92f, 1e-4f);
}

TEST(Rigidbody, FlippedGravityReachesABodyThatFellAsleep) {
    Falling f;
    f.rb.gravityScale = 0;
    f.w.step(100);
    ASSERT_FALSE(f.rb.isAwake());
    // Nothing here wakes the body by hand, so the step itself has to notice the new scale.
    f.rb.gravityScale = 2;
    f.w.step();
    EXPECT_LT(f.rb.velocity().y, 0.0f);
}

TEST(Rigidbody, ForcesOfSeveralFramesAddUpUntilTheNextStep) {
    Falling f;
    f.rb.gravityScale = 0;
    f.rb.mass = 2;
    f.rb.addForce({0, 100});
    f.rb.addForce({0, 100});
    f.w.step();
    EXPECT_NEAR(f.rb.velocity().y, 200.0f / 2 * 0.02f, 1e-4f);
    f.w.step();
    EXPECT_NEAR(f.rb.velocity().y, 2.0f, 1e-4f) << "applied once, then cleared";
    // An impulse skips the wait for a step: 4 / mass 2 shows as 2 at once.
    f.rb.addForce({4, 0}, ForceMode::Impulse);
    EXPECT_NEAR(f.rb.velocity().x, 2.0f, 1e-4f);
}

TEST(Rigidbody, AngularVelocityIsInDegreesAndTurnsTheObject) {
    Falling f;
    f.rb.gravityScale = 0;
    // Without drag the speed holds, so 50 steps of 0.02 s turn it by exactly 90 degrees.
    f.rb.angularDrag = 0;
    f.rb.setAngularVelocity(90);
    EXPECT_NEAR(f.rb.angularVelocity(), 90.0f, 1e-3f);
    f.w.step(50);
    EXPECT_NEAR(f.body.eulerAngles().z, 90.0f, 0.01f);
}

TEST(Rigidbody, TransformMovesReachTheBodyAndKeepItsVelocity) {
    Falling f;
    f.rb.gravityScale = 0;
    f.rb.setVelocity({0, 1});
    f.w.step();
    f.body.translate({3, 0, 0});  // the character's run is written to its transform
    f.w.step();
    EXPECT_NEAR(f.body.position().x, 3.0f, 1e-5f);
    // Two steps at speed 1 give 0.04, so the move in x cost no motion in y.
    EXPECT_NEAR(f.body.position().y, 0.04f, 1e-5f);
    EXPECT_NEAR(f.rb.position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(f.rb.velocity().y, 1.0f, 1e-5f);
}

TEST(Rigidbody, MotionAskedForBeforeTheBodyExistsIsKept) {
    PhysicsWorld w;
    w.physics.setGravity({0, 0});
    Object& o = w.world.create("Missile");
    o.setActive(false);
    auto& rb = o.add<Rigidbody2D>();
    rb.setVelocity({5, 0});
    o.setActive(true);
    // One step at speed 5 moves it 5 * 0.02 = 0.1, which shows the early velocity was kept.
    w.step();
    EXPECT_NEAR(o.position().x, 0.1f, 1e-5f);
}

TEST(Rigidbody, MirroredBodyKeepsItsSolidOffsetMirrored) {
    // A ball dropped on a mirrored platform: its box offset (0, 1) is below the object, not above.
    PhysicsWorld w;
    w.physics.setGravity({0, -10});
    Object& platform = w.world.create("Platform");
    platform.setEulerAngles({180, 0, 0});
    auto& box = platform.add<BoxCollider2D>();
    box.size = {4, 0.5f};
    box.offset = {0, 1};
    Object& ball = w.circle("Ball", {0, 2}, 0.25f, false);
    ball.add<Rigidbody2D>();
    w.step(80);
    // The box's top is at -1 + 0.25 = -0.75, and the ball's radius puts its centre at -0.5. An
    // unmirrored offset would stop it at 1.5.
    EXPECT_NEAR(ball.position().y, -0.5f, 0.05f) << "rests on the box at y = -1";
}

TEST(Rigidbody, ABodyRidingAMirroredParentTurnsTheWayItsBodyDoes) {
    PhysicsWorld w;
    w.physics.setGravity({0, 0});
    Object& world2 = w.world.create("Mirror");
    world2.setEulerAngles({180, 0, 0});
    Object& spinner = w.world.create("Spinner", &world2);
    auto& rb = spinner.add<Rigidbody2D>();
    rb.angularDrag = 0;
    rb.setAngularVelocity(90);
    w.step(50);
    // Counter-clockwise on screen: the projected right vector now points up.
    Vec3 right = spinner.right();
    // The check uses the world direction, because under the flipped parent the local angle runs
    // the other way.
    EXPECT_NEAR(right.x, 0.0f, 1e-3f);
    EXPECT_NEAR(right.y, 1.0f, 1e-3f);
}
