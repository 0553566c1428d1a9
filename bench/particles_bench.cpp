// Five saturated particle systems of 200 particles each: stepping, and stepping plus drawing
// through the null backend (the cost is ours, not the GPU's).

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_render_backend.hpp"
#include "engine/render/render_system.hpp"

#include <benchmark/benchmark.h>

namespace {

struct FiveEffects {
    explicit FiveEffects(bool withRenderer) {
        eng::log::setQuiet(true);
        if (withRenderer) world.emplaceSystem<eng::RenderSystem>(backend);
        world.create("Main Camera").add<eng::Camera>();
        for (int i = 0; i < 5; ++i) {
            eng::ParticleSystem proto;
            proto.capacity = 200;
            proto.rateOverTime = 400;  // twice what the pool holds at this lifetime: always full
            proto.startLifetime = {0.5f, 1.0f};
            proto.gravity = {0, -4};
            proto.shape = i % 2 ? eng::EmitShape::Circle : eng::EmitShape::Cone;
            proto.sprite = i % 2 ? "sprites/spark.svg" : "";
            eng::Object& o = world.create("effect " + std::to_string(i));
            o.setPosition({float(i) * 2 - 4, 0, 0});
            o.add<eng::ParticleSystem>(proto);
        }
        for (int i = 0; i < 120; ++i) world.frame(1.0 / 60);  // fill the pools
    }
    eng::NullRenderBackend backend;
    eng::World world;
};

void BM_FiveParticleSystemsStep(benchmark::State& state) {
    FiveEffects scene(false);
    for (auto _ : state) scene.world.frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FiveParticleSystemsStep);

void BM_FiveParticleSystemsStepAndDraw(benchmark::State& state) {
    FiveEffects scene(true);
    for (auto _ : state) scene.world.frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FiveParticleSystemsStepAndDraw);

}  // namespace
