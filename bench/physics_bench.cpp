// The cost of one physics step with 300 trigger bodies moved by their transform every step, against a
// dynamic player and 40 trigger boxes, shot/shot and enemy/enemy pairs filtered by layers.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kShotLayer = 10, kEnemyLayer = 9;

struct Stage {
    eng::World world;
    // Built from world, so world must stay declared above it.
    eng::PhysicsSystem& physics = world.emplaceSystem<eng::PhysicsSystem>();
    std::vector<eng::Object*> shots;

    Stage() {
        physics.ignoreLayerCollision(kShotLayer, kShotLayer);
        physics.ignoreLayerCollision(kEnemyLayer, kEnemyLayer);
        for (int i = 0; i < 300; ++i) {
            eng::Object& o = world.create("Shot");
            o.layer = kShotLayer;
            // 300 shots spaced 0.108 apart fill the 32.4-wide loop of moveShots() once. Since 37
            // and 160 share no factor, heights repeat only after 160 shots: shot 5 gets 185 % 160
            // = 25, so y = -5.5.
            o.setPosition({-16.0f + 0.108f * i, -8.0f + float((i * 37) % 160) * 0.1f, 0});
            auto& c = o.add<eng::CircleCollider2D>();
            c.radius = 0.2f;
            c.isTrigger = true;
            shots.push_back(&o);
        }
        for (int j = 0; j < 40; ++j) {
            eng::Object& o = world.create("Enemy");
            o.layer = kEnemyLayer;
            o.setPosition({-16.0f + 0.8f * j, -7.0f + float((j * 11) % 14), 0});
            auto& c = o.add<eng::BoxCollider2D>();
            c.isTrigger = true;
        }
        eng::Object& player = world.create("Player");
        player.setPosition({-8, 0, 0});
        // With no gravity the body doesn't fall away from the shots' paths during a long run.
        player.add<eng::Rigidbody2D>().gravityScale = 0;
        player.add<eng::CircleCollider2D>().isTrigger = true;
    }

    void moveShots() {
        for (eng::Object* s : shots) {
            eng::Vec3 p = s->position();
            p.x -= 0.4f;
            // Wrapping adds the whole width instead of resetting to the edge, so the spacing
            // survives: -16.4 becomes 16.0.
            if (p.x < -16.2f) p.x += 32.4f;
            s->setPosition(p);
        }
    }
};

void PhysicsStep300MovingTriggers(benchmark::State& state) {
    Stage stage;
    // A lap takes 32.4 / 0.4 = 81 steps, so 100 steps carry every shot through the wrap before
    // timing starts.
    for (int i = 0; i < 100; ++i) {  // lists grown, pairs settled
        stage.moveShots();
        stage.physics.fixedStep(stage.world);
    }
    for (auto _ : state) {
        // The 300 position writes are timed together with the step.
        stage.moveShots();
        stage.physics.fixedStep(stage.world);
    }
}
BENCHMARK(PhysicsStep300MovingTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
