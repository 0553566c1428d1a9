// Queries: ray casts give the nearest collider on the mask's layers, triggers included; overlap
// queries list every collider in a circle.

#include "physics_fixture.hpp"

#include <gtest/gtest.h>

using namespace eng;
using namespace physics_test;

namespace {
// Colliders are placed in a fresh world and the physics system is queried directly, with no
// contact hooks involved. Positions are centres and sizes are full widths, so the expected points
// can be worked out by hand.
constexpr uint32_t kEnemiesMask = 1u << 9;
}

TEST(Raycast, NearestHitOnTheMaskIncludingTriggers) {
    PhysicsWorld w;
    w.box("Shot", {2, 0}, {0.5f, 0.5f}, true, 15);           // nearer, but not on the mask
    Object& near = w.box("Goblin", {5, 0}, {1, 2}, true, 9);   // trigger enemy
    w.circle("Troll", {8, 0}, 1.0f, false, 9);                // solid enemy behind it
    w.step();

    // The goblin's near face is at 5 - 0.5 = 4.5. Without the mask, Shot's face at 1.75 would come
    // first.
    RaycastHit hit = w.physics.raycast({0, 0}, {1, 0}, 15, kEnemiesMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, &near);
    EXPECT_EQ(hit.collider, near.get<Collider>());
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    // No step follows this, so the next ray must already pass the goblin and reach the troll at 8
    // - 1 = 7.
    near.setActive(false);
    hit = w.physics.raycast({0, 0}, {1, 0}, 15, kEnemiesMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject->name, "Troll");
    EXPECT_NEAR(hit.point.x, 7.0f, 1e-4f);

    EXPECT_FALSE(w.physics.raycast({0, 0}, {1, 0}, 6.5f, kEnemiesMask)) << "out of reach";
    EXPECT_FALSE(w.physics.raycast({0, 0}, {-1, 0}, 15, kEnemiesMask));
    EXPECT_EQ(w.physics.raycast({0, 0}, {1, 0}, 15, 1u << 15).gameObject->name, "Shot");
}

TEST(Raycast, AnOriginInsideAColliderHitsItThere) {
    PhysicsWorld w;
    Object& enemy = w.box("Enemy", {0, 0}, {2, 2}, true, 9);
    w.box("Far", {5, 0}, {1, 1}, true, 9);
    RaycastHit hit = w.physics.raycast({0.5f, 0.2f}, {1, 0}, 15, kEnemiesMask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, &enemy);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, (Vec2{0.5f, 0.2f}));
}

TEST(Raycast, RotatedBoxesAndCirclesAreHitOnTheirSurface) {
    PhysicsWorld w;
    Object& diamond = w.box("Diamond", {4, 0}, {1, 1}, true, 0);
    // The corner now facing the ray is half a diagonal, 0.7071, from the centre. The query runs
    // without a step and still has to see this turn.
    diamond.setEulerAngles({0, 0, 45});
    RaycastHit hit = w.physics.raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 4.0f - std::sqrt(0.5f), 1e-4f);

    PhysicsWorld v;
    v.circle("Ball", {0, 3}, 0.5f, false, 0);
    // The direction has length 2, yet the hit stays on the surface at 3 - 0.5 = 2.5.
    hit = v.physics.raycast({0, 0}, {0, 2}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);
}

TEST(OverlapCircle, ListsCollidersInsideOnTheMaskOnly) {
    PhysicsWorld w;
    Object& coin = w.circle("Coin", {1, 0}, 0.2f, true, 0);
    Object& wall = w.box("Wall", {0, 1.4f}, {4, 0.5f}, false, 0);
    w.circle("Far", {3, 0}, 0.2f, true, 0);
    w.circle("OtherLayer", {0, 0}, 0.2f, true, 5);
    std::vector<Object*> hits;
    // The wall's centre is 1.4 away, but its lower edge at 1.15 is within the radius. The
    // comparison below also fixes the order of the results.
    w.physics.overlapCircle({0, 0}, 1.2f, hits, 1u << 0);
    EXPECT_EQ(hits, (std::vector<Object*>{&coin, &wall}));
}
