// The physics step allocates nothing once its lists have grown, with pairs beginning and ending,
// pooled objects coming and going and a simulated body falling on solid ground.

#include "physics_fixture.hpp"
#include "support/allocation_counter.hpp"

#include <gtest/gtest.h>

using namespace eng;
using namespace physics_test;

TEST(PhysicsAllocation, SteadyStepsAllocateNothing) {
    PhysicsWorld w;
    w.physics.setGravity({0, -10});
    w.physics.ignoreLayerCollision(10, 10);
    std::vector<Object*> shots;
    for (int i = 0; i < 60; ++i) shots.push_back(&w.circle("Shot", {-6.0f + 0.2f * i, 0.1f * (i % 7)}, 0.2f, true, 10));
    for (int j = 0; j < 8; ++j) w.box("Enemy", {-6.0f + 1.5f * j, 0.3f}, {1, 1}, true, 9).add<ContactLog>().seen.reserve(4096);
    w.box("Ground", {0, -3}, {20, 1}, false);
    Object& ball = w.circle("Ball", {0, 2}, 0.3f, false);
    ball.add<Rigidbody2D>();

    auto run = [&](int steps) {
        for (int s = 0; s < steps; ++s) {
            for (size_t i = 0; i < shots.size(); ++i) {
                Vec3 p = shots[i]->position();
                p.x = p.x - 0.35f < -6.5f ? p.x + 12.0f : p.x - 0.35f;
                shots[i]->setPosition(p);
            }
            shots[s % shots.size()]->setActive(s % 2 == 0);  // a pooled shot handed back and out again
            w.step();
        }
    };
    run(200);
    testing_support::AllocationCounter allocations;
    run(200);
    EXPECT_EQ(allocations.count(), 0u);
}
