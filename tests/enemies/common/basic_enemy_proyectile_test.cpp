/*
 * Fires pooled enemy shots and checks their flight, their timer, what they hit and how a kick
 * turns them; a last test checks the enemy shield alone in a small world of its own. Three
 * templates cover a plain shot, a piercing one and one inside a container. Shots come from fire(),
 * which lets no frame pass, so a test can set up everything the shot should meet before it first
 * moves.
 */
#include "enemies/common/enemy_fixture.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/common/basic_enemy_proyectile.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/enemy_shield.hpp"

#include <gtest/gtest.h>

using enemytest::EnemyFixture;
using game::BasicEnemyProyectile;

namespace {

// Builds the shot on whichever object it is given: the pooled root itself, or a child of it.
// inContainer has to match that choice, since it tells the shot whether its parent is what goes
// back to the pool.
void shotParts(eng::Object& o, bool piercing, bool inContainer) {
    o.tag = "Enemy proyectile";
    o.layer = 15;
    o.add<eng::CircleCollider2D>().isTrigger = true;
    auto& shot = o.add<BasicEnemyProyectile>();
    shot.piercing = piercing;
    shot.hasParent = inContainer;
}

// The templates live at file scope because the pools keep only their addresses.
const eng::Template kShot{"Shot", [](eng::Object& root) { shotParts(root, false, false); }};
const eng::Template kPiercingShot{"PiercingShot", [](eng::Object& root) { shotParts(root, true, false); }};
const eng::Template kContainedShot{"ContainedShot", [](eng::Object& root) {
                                       eng::Object& shot = root.world().create("Shot", &root);
                                       shotParts(shot, false, true);
                                   }};

class EnemyShot : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        // The piercing pool holds one copy, so firing again is certain to reuse the same object;
        // two tests depend on that.
        makePool({poolOf("Shot", kShot, 2), poolOf("PiercingShot", kPiercingShot, 1),
                  poolOf("ContainedShot", kContainedShot, 1, true)});
    }
    eng::Object& fire(const char* tag, eng::Vec3 where, eng::Quat rotation = {}) {
        eng::Object* o = pooler->SpawnFromPool(tag, where, rotation);
        EXPECT_NE(o, nullptr);
        return *o;
    }
    static float heading(const eng::Object& shot) { return shot.eulerAngles().z; }
};

}  // namespace

TEST_F(EnemyShot, FliesLeftAtItsSpeedAndReturnsToThePoolAfterThreeSeconds) {
    eng::Object& shot = fire("Shot", {10, 2, 0}, eng::Quat::euler(0, 0, 30));  // hand-out drops the turn
    seconds(1);
    // At 20 units a second one frame covers about 0.33 units, so the slack allows for one frame
    // more or less.
    EXPECT_NEAR(shot.position().x, 10 - 20, 0.4);
    EXPECT_NEAR(shot.position().y, 2, 1e-4);
    // Looks at 2.95 s and again at 3.05 s, one just before and one just after the three seconds.
    seconds(1.95);
    EXPECT_TRUE(shot.activeSelf());
    seconds(0.1);
    EXPECT_FALSE(shot.activeSelf());
}

TEST_F(EnemyShot, AStaleTimerOfAnEarlierFlightLeavesTheNewFlightAlone) {
    eng::Object& shot = fire("PiercingShot", {30, 0, 0});
    seconds(2);
    shot.setActive(false);  // back early (a hit)
    fire("PiercingShot", {30, 0, 0});
    // The first flight's timer would run out one second into this flight, so a shot still out
    // after two has ignored it. The last check then shows that the new flight keeps its own 3 s.
    seconds(2);  // the first flight's 3 s are long past
    EXPECT_TRUE(shot.activeSelf());
    seconds(1.1);
    EXPECT_FALSE(shot.activeSelf());
}

TEST_F(EnemyShot, IsUsedUpOnTheCharacterUnlessPiercing) {
    for (const char* tag : {"Shot", "PiercingShot"}) {
        SCOPED_TRACE(tag);
        eng::Object& player = box("Character", "Player", {0, 5, 0});
        eng::Object& shot = fire(tag, {1.5f, 5, 0});
        // At 20 units a second the shot covers about 4 units in this time, enough to reach the
        // character 1.5 away.
        seconds(0.2);
        EXPECT_EQ(shot.activeSelf(), std::string(tag) == "PiercingShot");
        // Both go before the next tag is tried, so that its shot meets one character only.
        world->destroy(player);
        shot.setActive(false);
        frames(1);
    }
}

TEST_F(EnemyShot, AKickThatAimsSendsItStraightBackAndItHurtsTheFirstEnemyItMeets) {
    // The box reaches one unit to each side, so a shot fired at x = 0.5 starts inside it and is
    // kicked at once.
    kick({0, 0, 0}, true);
    eng::Object& enemy = enemyBody({6, 0, 0});
    eng::Object& shot = fire("Shot", {0.5f, 0, 0});
    frames(2);
    EXPECT_TRUE(shot.get<BasicEnemyProyectile>()->reflected);
    // A shot flies along its own -x, so a half turn sends it right, towards the enemy at x = 6.
    EXPECT_NEAR(heading(shot), 180, 1e-3);
    seconds(0.3);
    auto* health = enemy.get<game::EnemyHealth>();
    EXPECT_FLOAT_EQ(health->health, 90);
    EXPECT_TRUE(health->CanSpawnHeal);  // the strike set Hit
    EXPECT_FALSE(shot.activeSelf());
}

TEST_F(EnemyShot, AKickThatDoesNotAimTurnsItToAWholeNumberOfDegreesFrom120To239) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // A fixed seed for each round makes the drawn angles repeatable, while twelve of them try
        // different turns.
        world->random().setSeed(seed);
        eng::Object& k = kick({0, 0, 0}, false);
        eng::Object& shot = fire("Shot", {0.5f, 0, 0});
        frames(2);
        const float angle = heading(shot);
        EXPECT_GE(angle, 120 - 1e-3);
        EXPECT_LE(angle, 239 + 1e-3);
        // 157 would pass and 157.4 would not; the slack is only for float rounding.
        EXPECT_NEAR(angle, std::round(angle), 1e-3);
        // Leaves a single kick for each seed and returns the shot, since the pool has only two.
        world->destroy(k);
        shot.setActive(false);
        frames(1);
    }
}

TEST_F(EnemyShot, AnUnreflectedShotPassesEnemiesAndAReusedShotStartsUnreflected) {
    eng::Object& enemy = enemyBody({-3, 0, 0});
    // Far from the enemy at x = -3, so the reflected first flight cannot hurt it and spoil the
    // health check.
    eng::Object& k = kick({20, 0, 0}, true);
    eng::Object& shot = fire("PiercingShot", {20.5f, 0, 0});
    frames(2);
    ASSERT_TRUE(shot.get<BasicEnemyProyectile>()->reflected);
    world->destroy(k);
    shot.setActive(false);
    frames(1);
    eng::Object& again = fire("PiercingShot", {0, 0, 0});
    ASSERT_EQ(&again, &shot);  // a pool of one
    // The shot covers about 10 units to the left and passes through the enemy. Had it kept its
    // reflected state, the enemy would have lost health.
    seconds(0.5);
    EXPECT_FLOAT_EQ(enemy.get<game::EnemyHealth>()->health, 100);
}

TEST_F(EnemyShot, AShotInAContainerReturnsTheWholeContainer) {
    eng::Object& container = fire("ContainedShot", {0, 3, 0}, eng::Quat::euler(0, 0, 90));
    eng::Object& shot = *container.child(0);
    EXPECT_TRUE(eng::Vec3::approx(shot.localPosition(), {}));
    // Unlike the plain shot above, which loses the turn given at the hand-out, this one shows the
    // turn of its container.
    EXPECT_NEAR(heading(shot), 90, 1e-3);  // the container's turn
    // Placed right on the shot so that they touch without waiting for the flight.
    box("Character", "Player", shot.position());
    frames(2);
    EXPECT_FALSE(container.activeSelf());
}

TEST(EnemyShieldContact, SwallowsThePlayersProjectilesOnly) {
    eng::World world;
    world.emplaceSystem<eng::PhysicsSystem>();
    eng::Object& shield = world.create("Shield");
    shield.add<eng::BoxCollider2D>().isTrigger = true;
    shield.add<game::EnemyShield>();
    // No positions are set, so the shield and both projectiles overlap at the origin from the
    // first frame and differ only in their tags.
    auto make = [&](const char* tag) -> eng::Object& {
        eng::Object& o = world.create(tag);
        o.tag = tag;
        o.add<eng::CircleCollider2D>().isTrigger = true;
        return o;
    };
    eng::Object& missile = make("character proyectile");
    eng::Object& other = make("Enemy proyectile");
    for (int i = 0; i < 3; ++i) world.frame(1.0 / 60);
    EXPECT_FALSE(missile.activeSelf());
    EXPECT_TRUE(other.activeSelf());
}
