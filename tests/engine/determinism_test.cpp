// A seeded, scripted run of fixed steps ends in the same state every time, and the speed of the
// clock changes how many steps a frame takes, never which steps happen.

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

using namespace eng;

namespace {

uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ULL; }

uint64_t stateHash(const World& w) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (Object* o : w.roots()) {
        if (!o->activeSelf()) continue;  // switched off this step, destroyed at the frame's end
        Vec3 p = o->position();
        h = mix(h, std::bit_cast<uint32_t>(p.x));
        h = mix(h, std::bit_cast<uint32_t>(p.y));
    }
    return h;
}

// A drifting body that changes its mind at random and a spawner that makes and destroys objects.
struct Drifter : Component {
    Vec2 velocity;
    int stepsLeft = -1;  // counted in steps, so a faster clock ends it at the same step
    std::vector<uint64_t>* stepHashes = nullptr;
    void fixedUpdate() override {
        if (world().random().range(0, 9) == 0) velocity = {world().random().range(-2.0f, 2.0f), world().random().range(-2.0f, 2.0f)};
        gameObject().translate(Vec3(velocity * time().deltaTime()));
        if (stepsLeft > 0 && --stepsLeft == 0) {
            gameObject().setActive(false);
            world().destroy(gameObject());
        }
        if (stepHashes) stepHashes->push_back(stateHash(world()));
    }
};

struct Spawner : Component {
    int made = 0;
    void fixedUpdate() override {
        if (world().random().range(0, 24) != 0) return;
        Object& o = world().create("spawned " + std::to_string(made++));
        o.setPosition({world().random().range(-5.0f, 5.0f), 0, 0});
        o.add<Drifter>().stepsLeft = world().random().range(10, 75);
    }
};

struct RunResult {
    int touches = 0;
    uint64_t finalHash;
    std::vector<uint64_t> steps;
};

// A body under gravity pushed at random, bouncing between the triggers it passes.
struct Jumper : Component {
    int touches = 0;
    void fixedUpdate() override {
        if (auto* rb = gameObject().get<Rigidbody2D>(); rb && world().random().range(0, 4) == 0)
            rb->addForce({world().random().range(-30.0f, 30.0f), world().random().range(0.0f, 60.0f)});
    }
    void onTriggerEnter(Collider&) override { ++touches; }
};

RunResult simulate(uint64_t seed, float timeScale, int frames) {
    World world;
    world.emplaceSystem<PhysicsSystem>();
    world.random().setSeed(seed);
    world.clock().timeScale = timeScale;
    RunResult run;
    auto& d = world.create("hero").add<Drifter>();
    d.stepHashes = &run.steps;
    world.create("spawner").add<Spawner>();
    Object& jumper = world.create("jumper");
    jumper.add<Rigidbody2D>().gravityScale = 1;
    jumper.add<CircleCollider2D>().radius = 0.4f;
    auto& touches = jumper.add<Jumper>();
    for (int i = 0; i < 8; ++i) {
        Object& gate = world.create("gate");
        gate.setPosition({-6.0f + 1.5f * i, -2.0f + (i % 3), 0});
        auto& box = gate.add<BoxCollider2D>();
        box.size = {0.5f, 3};
        box.isTrigger = true;
    }
    for (int i = 0; i < frames; ++i) world.frame(1.0 / 60.0);
    run.touches = touches.touches;
    run.finalHash = stateHash(world);
    return run;
}

}  // namespace

TEST(Determinism, SameSeedSameEndStateOtherSeedOtherState) {
    RunResult a = simulate(1234, 1.0f, 600);
    RunResult b = simulate(1234, 1.0f, 600);
    RunResult c = simulate(4321, 1.0f, 600);
    EXPECT_EQ(a.steps.size(), 500u);  // 10 s at 50 steps per second
    EXPECT_EQ(a.finalHash, b.finalHash);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.touches, b.touches);
    EXPECT_GT(a.touches, 0);  // the body really met the triggers
    EXPECT_NE(a.finalHash, c.finalHash);
}

TEST(Determinism, FasterClockRunsTheSameSequenceOfSteps) {
    RunResult normal = simulate(99, 1.0f, 600);
    RunResult fast = simulate(99, 2.0f, 300);
    RunResult hitStop = simulate(99, 0.05f, 12000);
    ASSERT_EQ(fast.steps.size(), normal.steps.size());
    EXPECT_EQ(fast.steps, normal.steps);
    EXPECT_EQ(fast.touches, normal.touches);
    ASSERT_GE(hitStop.steps.size(), normal.steps.size() - 1);
    hitStop.steps.resize(std::min(hitStop.steps.size(), normal.steps.size()));
    EXPECT_TRUE(std::equal(hitStop.steps.begin(), hitStop.steps.end(), normal.steps.begin()));
}
