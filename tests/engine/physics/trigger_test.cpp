// Trigger pairs between objects that move by their transform, their exits when a collider goes
// away, and shots fast enough to cross a target between two steps.

#include "physics_fixture.hpp"

#include <gtest/gtest.h>

using namespace eng;
using namespace physics_test;
using Seen = std::vector<std::string>;

// Each test moves objects through their transforms, steps the world, then reads the names a
// ContactLog gathered. Calling take() empties the log, so a later check sees just what came after
// it, and an empty result means no new hook ran. Hooks arrive during a step, so a move has to be
// followed by one before the log is read.
TEST(TriggerContacts, TransformMovedObjectsMeetOnceAndPartWithAnExit) {
    PhysicsWorld w;
    Object& shot = w.circle("Shot", {-3, 0}, 0.2f);
    Object& enemy = w.box("Enemy", {0, 0}, {1, 1});
    auto& shotLog = shot.add<ContactLog>();
    auto& enemyLog = enemy.add<ContactLog>();

    w.step();
    EXPECT_TRUE(shotLog.take().empty());
    // The circle's right side reaches -0.6 + 0.2 = -0.4, past the box's edge at -0.5. Three steps
    // in this place must still give a single enter.
    shot.setPosition({-0.6f, 0.2f, 0});  // overlapping the box's edge
    w.step(3);
    EXPECT_EQ(shotLog.take(), Seen{"enter Enemy"});
    EXPECT_EQ(enemyLog.take(), Seen{"enter Shot"});
    shot.setPosition({2, 0, 0});
    w.step();
    EXPECT_EQ(shotLog.take(), Seen{"exit Enemy"});
    EXPECT_EQ(enemyLog.take(), Seen{"exit Shot"});
}

TEST(TriggerContacts, TouchingIsNotOverlapping) {
    PhysicsWorld w;
    // The circle also ends at x = 0.5, so the two share a point but no area.
    w.circle("A", {0, 0}, 0.5f);
    auto& log = w.box("B", {1, 0}, {1, 1}).add<ContactLog>();  // edge at x = 0.5
    w.step();
    EXPECT_TRUE(log.take().empty());
}

TEST(TriggerContacts, BothTeleportedInOneStepKeepTheirPair) {
    // Pooled objects coming back in at the other edge together, still overlapping: no new enter.
    PhysicsWorld w;
    Object& shot = w.circle("Shot", {-16, 0}, 0.2f);
    Object& enemy = w.box("Enemy", {-16.3f, 0}, {1, 1});
    auto& log = enemy.add<ContactLog>();
    w.step();
    EXPECT_EQ(log.take(), Seen{"enter Shot"});
    // The shot's centre lies inside the enemy's new box, which spans x 15.7 to 16.7 and y 0.6 to
    // 1.6. The pair is the same before and after, so neither an exit nor an enter is due.
    shot.setPosition({16, 1, 0});
    enemy.setPosition({16.2f, 1.1f, 0});
    w.step();
    EXPECT_TRUE(log.take().empty());
}

TEST(TriggerContacts, SolidCollidersWithoutSimulatedBodiesStillMeetTriggers) {
    PhysicsWorld w;
    Object& wall = w.box("Wall", {0, 0}, {1, 4}, /*trigger=*/false);
    Object& pickup = w.circle("Pickup", {3, 0}, 0.3f);
    auto& log = pickup.add<ContactLog>();
    w.step();
    // The pickup now reaches x = 0.3, inside the wall's edge at 0.5. Neither object has a
    // Rigidbody2D.
    pickup.setPosition({0.6f, 0, 0});
    w.step();
    EXPECT_EQ(log.take(), Seen{"enter Wall"});
    (void)wall;
}

// One way for a collider to leave the world. The name becomes the test's suffix, and the lambdas
// must capture nothing to convert to a plain function pointer.
struct GoneCase {
    const char* name;
    void (*makeGone)(World&, Object&);
};

class TriggerExitWhenGone : public ::testing::TestWithParam<GoneCase> {};

TEST_P(TriggerExitWhenGone, TheOtherSideHearsAnExitAtOnce) {
    PhysicsWorld w;
    Object& player = w.circle("Player", {0, 0}, 0.5f);
    auto& log = player.add<ContactLog>();
    Object& pickup = w.circle("Pickup", {0.3f, 0}, 0.3f);
    w.step();
    ASSERT_EQ(log.take(), Seen{"enter Pickup"});

    // After this call pickup may refer to a destroyed object, so the test doesn't touch it again.
    // The log sits on the player, which survives, and its exit hook reads the other object's name,
    // so that name must still be readable when the hook runs.
    GetParam().makeGone(w.world, pickup);
    w.step();
    EXPECT_EQ(log.take(), Seen{"exit Pickup"});
    w.step(3);
    EXPECT_TRUE(log.take().empty()) << "one exit, and no enter again while it stays gone";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerExitWhenGone,
    ::testing::Values(GoneCase{"Deactivated", [](World&, Object& o) { o.setActive(false); }},
                      GoneCase{"ColliderDisabled", [](World&, Object& o) { o.get<Collider>()->setEnabled(false); }},
                      GoneCase{"Destroyed", [](World& world, Object& o) { world.destroy(o); }},
                      GoneCase{"ColliderDestroyed", [](World& world, Object& o) { world.destroy(*o.get<Collider>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerContacts, ReactivatedColliderEntersAgain) {
    PhysicsWorld w;
    auto& log = w.circle("Player", {0, 0}, 0.5f).add<ContactLog>();
    Object& pickup = w.circle("Pickup", {0.3f, 0}, 0.3f);
    w.step();
    pickup.setActive(false);
    w.step();
    pickup.setActive(true);
    w.step();
    // The log is read once at the end, so this also checks the order of the three hooks.
    EXPECT_EQ(log.take(), (Seen{"enter Pickup", "exit Pickup", "enter Pickup"}));
}

TEST(TriggerContacts, ContinuousShotsDoNotPassThinTargets) {
    // 0.6 units per step against a target 0.1 thick: between two steps the shot is on both sides.
    for (bool continuous : {false, true}) {
        PhysicsWorld w;
        auto& log = w.box("Target", {0, 0}, {0.1f, 2}).add<ContactLog>();
        Object& shot = w.circle("Shot", {-1.0f, 0}, 0.1f);
        shot.get<Collider>()->continuous = continuous;
        // The shot stops at -0.4, 0.2, 0.8 and 1.4. With radius 0.1 it ends at -0.3 and next
        // begins at 0.1, so it overlaps the target, which spans -0.05 to 0.05, at none of these
        // stops.
        for (int i = 0; i < 4; ++i) {
            shot.translate({0.6f, 0, 0});
            w.step();
        }
        if (continuous) {
            EXPECT_EQ(log.take(), (Seen{"enter Shot", "exit Shot"}));
        } else {
            EXPECT_TRUE(log.take().empty()) << "the fault the flag is for";
        }
    }
}

TEST(TriggerContacts, AContinuousShotThatJumpsBackDoesNotSweepThePlacesBetween) {
    PhysicsWorld w;
    auto& log = w.box("Target", {0, 0}, {0.1f, 2}).add<ContactLog>();
    Object& shot = w.circle("Shot", {3, 0}, 0.1f);
    auto& collider = *shot.get<Collider>();
    collider.continuous = true;
    // This step settles the shot at x = 3, giving the jump a path to start from.
    w.step();
    shot.setPosition({-3, 0, 0});  // back to the pool's start, across the target
    // This must come before the next step, or the sweep from 3 to -3 would cross the target and
    // report an enter.
    collider.breakPath();
    w.step();
    EXPECT_TRUE(log.take().empty());
}

TEST(TriggerContacts, ColliderOfAMirroredObjectSitsAtTheMirroredOffset) {
    // Turned 180 degrees about x the object is a mirror image: offset (1, 1) lands at (1, -1).
    // A half turn in the plane would put it at (-1, -1).
    PhysicsWorld w;
    Object& mirrored = w.world.create("Mirrored");
    mirrored.setEulerAngles({180, 0, 0});
    auto& c = mirrored.add<CircleCollider2D>();
    c.isTrigger = true;
    c.radius = 0.2f;
    c.offset = {1, 1};
    // Three small probes mark the possible places. They are 2 or more apart, while the collider
    // and a probe together reach 0.3, so just the right one can answer.
    auto& atMirror = w.circle("AtMirror", {1, -1}, 0.1f).add<ContactLog>();
    auto& atTurn = w.circle("AtTurn", {-1, -1}, 0.1f).add<ContactLog>();
    auto& atOffset = w.circle("AtOffset", {1, 1}, 0.1f).add<ContactLog>();
    w.step();
    EXPECT_EQ(atMirror.take(), Seen{"enter Mirrored"});
    EXPECT_TRUE(atTurn.take().empty());
    EXPECT_TRUE(atOffset.take().empty());
}

TEST(TriggerContacts, AnObjectNeverMeetsItsOwnChildren) {
    // A boss with hit boxes and a shield on child objects, moved by its transform.
    PhysicsWorld w;
    Object& boss = w.box("Boss", {0, 0}, {2, 2});
    auto& log = boss.add<ContactLog>();
    Object& shield = w.world.create("Shield", &boss);
    shield.add<CircleCollider2D>().isTrigger = true;
    Object& hand = w.world.create("Hand", &shield);
    // This collider is left solid and is a grandchild of the boss, so the rule is checked beyond
    // direct children and beyond trigger pairs.
    hand.add<BoxCollider2D>();
    auto& shieldLog = shield.add<ContactLog>();
    w.circle("Shot", {0.6f, 0}, 0.2f);
    w.step();
    // One entry in each log means that boss, shield and hand stayed silent about one another
    // although they share a centre.
    EXPECT_EQ(log.take(), Seen{"enter Shot"});
    EXPECT_EQ(shieldLog.take(), Seen{"enter Shot"});
}
