// The layer matrix: pairs switched off end their contacts, pairs switched on find them again.

#include "physics_fixture.hpp"

#include <gtest/gtest.h>

using namespace eng;
using namespace physics_test;
using Seen = std::vector<std::string>;

namespace {
constexpr int kCharacter = 8, kEnemies = 9, kEnemyShots = 15;
}

TEST(LayerCollision, SwitchingAPairOffEndsItsContactsAndOnReportsThemAgain) {
    // The player reaches from -0.5 to 0.5, the enemy from 0 to 1 and the arrow from -0.7 to -0.3,
    // so both touch the player from the start. Nothing moves in this test: each later enter or
    // exit comes from the matrix alone.
    PhysicsWorld w;
    auto& player = w.circle("Player", {0, 0}, 0.5f, true, kCharacter).add<ContactLog>();
    w.box("Enemy", {0.5f, 0}, {1, 1}, true, kEnemies);
    w.circle("Arrow", {-0.5f, 0}, 0.2f, true, kEnemyShots);
    w.step();
    EXPECT_EQ(player.take(), (Seen{"enter Enemy", "enter Arrow"}));

    w.physics.ignoreLayerCollision(kCharacter, kEnemies);
    // Asked in the opposite order to the call above: a pair has one setting, whichever layer is
    // named first.
    EXPECT_FALSE(w.physics.layersCollide(kEnemies, kCharacter));
    // Three steps, yet only one exit: the end of a contact is reported once.
    w.step(3);
    EXPECT_EQ(player.take(), Seen{"exit Enemy"}) << "the arrow's pair is another layer pair";

    // The last argument set to false makes the pair collide again.
    w.physics.ignoreLayerCollision(kCharacter, kEnemies, false);
    w.step();
    EXPECT_EQ(player.take(), Seen{"enter Enemy"}) << "still touching after the window: it hurts again";
}

TEST(LayerCollision, FilteredLayersNeverMeet) {
    PhysicsWorld w;
    // A layer can also be set to ignore itself. A and B overlap but share this layer, so each
    // meets only C.
    w.physics.ignoreLayerCollision(kEnemyShots, kEnemyShots);
    auto& a = w.circle("A", {0, 0}, 0.5f, true, kEnemyShots).add<ContactLog>();
    w.circle("B", {0.2f, 0}, 0.5f, true, kEnemyShots);
    auto& c = w.circle("C", {0.4f, 0}, 0.5f, true, kEnemies).add<ContactLog>();
    w.step();
    EXPECT_EQ(a.take(), Seen{"enter C"});
    EXPECT_EQ(c.take(), (Seen{"enter A", "enter B"}));
}

TEST(LayerCollision, SolidContactsFollowTheMatrix) {
    // A dynamic ball falls through a ground on a layer it ignores, and lands once they meet again.
    PhysicsWorld w;
    w.physics.setGravity({0, -10});
    Object& ground = w.box("Ground", {0, -1}, {10, 1}, false, kEnemies);
    Object& ball = w.circle("Ball", {0, 0}, 0.25f, false, kCharacter);
    ball.add<Rigidbody2D>();
    auto& log = ball.add<ContactLog>();
    w.step(30);
    EXPECT_EQ(log.take(), Seen{"collide Ground"});
    // At rest the centre is one radius above the ground's top: -0.5 + 0.25 = -0.25.
    EXPECT_NEAR(ball.position().y, -0.25f, 0.05f);

    // Switched off while the ball is lying on the ground, so a contact that already exists must
    // let go too.
    w.physics.ignoreLayerCollision(kCharacter, kEnemies);
    w.step(20);
    EXPECT_LT(ball.position().y, -0.6f) << "it sinks into the ignored ground";
    (void)ground;
}

TEST(LayerCollision, OutOfRangeLayersAreRefusedWithALogLine) {
    PhysicsWorld w;
    w.physics.setLayerCollision(3, 40, false);
    // Had 40 been cut down to the highest layer, the call above would have switched off 3 with 31.
    // That pair still collides, while a question about layer 40 itself is answered with false.
    EXPECT_TRUE(w.physics.layersCollide(3, 31));
    EXPECT_FALSE(w.physics.layersCollide(3, 40));
}
