// Contacts reach components after the step, and callbacks may change the world freely.

#include "physics_fixture.hpp"

#include <gtest/gtest.h>

using namespace eng;
using namespace physics_test;
using Seen = std::vector<std::string>;

// The circles' centres are 0.5 apart and their radii add up to 1, so they overlap from the first
// step.
TEST(ContactDispatch, EveryComponentOfBothObjectsHearsIt) {
    PhysicsWorld w;
    Object& a = w.circle("A", {0, 0}, 0.5f);
    auto& first = a.add<ContactLog>();
    auto& second = a.add<ContactLog>();
    second.setEnabled(false);  // contacts are not frame calls
    auto& b = w.circle("B", {0.5f, 0}, 0.5f).add<ContactLog>();
    w.step();
    EXPECT_EQ(first.take(), Seen{"enter B"});
    EXPECT_EQ(second.take(), Seen{"enter B"});
    EXPECT_EQ(b.take(), Seen{"enter A"});
}

TEST(ContactDispatch, CollisionEnterComesAfterTheStepWithTheOtherSide) {
    PhysicsWorld w;
    w.physics.setGravity({0, -10});
    // The ground's top is at -0.5 and the ball's underside at -0.25, so the ball has a quarter of
    // a unit to fall before they meet.
    w.box("Ground", {0, -1}, {10, 1}, false);
    Object& ball = w.circle("Ball", {0, 0}, 0.25f, false);
    ball.add<Rigidbody2D>();
    // Copies the collision and the position at the moment of the call, so they can be compared
    // once the step has returned.
    struct Probe : Component {
        Collision got;
        Vec3 positionThen;
        int calls = 0;
        void onCollisionEnter(const Collision& c) override {
            got = c;
            positionThen = gameObject().position();
            ++calls;
        }
    };
    auto& probe = ball.add<Probe>();
    // Stops at the first contact, so the position compared below belongs to the same step. The
    // limit of 30 ends the loop if no contact comes.
    for (int i = 0; i < 30 && probe.calls == 0; ++i) w.step();
    ASSERT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.got.gameObject->name, "Ground");
    // The object is the one that was hit, but otherCollider is the listener's own collider. The
    // rigidbody is null because the ground has none.
    EXPECT_EQ(probe.got.otherCollider, ball.get<Collider>());
    EXPECT_EQ(probe.got.rigidbody, nullptr);
    EXPECT_NEAR(probe.got.normal.y, -1.0f, 1e-3f) << "from the ball towards the ground";
    EXPECT_GT(probe.got.relativeVelocity.y, 0.0f) << "the ground rises towards the falling ball";
    EXPECT_EQ(probe.positionThen, ball.position()) << "delivered with the step's motion applied";
}

TEST(ContactDispatch, CallbacksMayDestroyDeactivateAndCreateBodies) {
    PhysicsWorld w;
    // Without gravity the player stays where it is, so contacts change only through what the
    // callback does.
    w.physics.setGravity({0, 0});
    Object& player = w.circle("Player", {0, 0}, 0.5f);
    player.add<Rigidbody2D>();
    auto& log = player.add<ContactLog>();
    Object& coin = w.circle("Coin", {0.4f, 0}, 0.2f);
    Object& heart = w.circle("Heart", {-0.4f, 0}, 0.2f);
    auto& heartLog = heart.add<ContactLog>();
    // Both coin and heart overlap the player, so two enters are due in this step. The coin's is
    // delivered first, and its callback changes the world while the heart's still waits.
    log.onEnter = [&](Collider& other) {
        if (other.gameObject().name == "Coin") {
            w.world.destroy(other.gameObject());
            heart.setActive(false);  // its enter with the player is still waiting: it never happens
            Object& burst = w.circle("Burst", {0, 0}, 1.0f, false);
            burst.add<Rigidbody2D>();
        }
    };
    w.step();
    EXPECT_EQ(log.take(), (Seen{"enter Coin", "exit Coin"})) << "the coin's exit comes when it is destroyed";
    // The heart hears neither an enter nor an exit, since a contact that was never reported has no
    // end to report.
    EXPECT_TRUE(heartLog.take().empty());
    // The burst was created during the delivery of contacts, so the next step is the first that
    // can find it.
    w.step();
    EXPECT_EQ(log.take(), Seen{"enter Burst"});
    EXPECT_EQ(w.world.find("Coin"), nullptr);
    (void)coin;
}

// The character has the body but no collider, and its child has the collider but no body. One
// contact is heard on both objects.
TEST(ContactDispatch, ABodysObjectHearsTheContactsOfColliderOnItsChildren) {
    PhysicsWorld w;
    w.physics.setGravity({0, 0});
    Object& character = w.world.create("Character");
    character.add<Rigidbody2D>();
    auto& body = character.add<ContactLog>();
    Object& feet = w.world.create("Feet", &character);
    feet.add<CircleCollider2D>().isTrigger = true;
    auto& feetLog = feet.add<ContactLog>();
    w.circle("Coin", {0.3f, 0}, 0.2f);
    w.step();
    EXPECT_EQ(body.take(), Seen{"enter Coin"});
    EXPECT_EQ(feetLog.take(), Seen{"enter Coin"});
}
