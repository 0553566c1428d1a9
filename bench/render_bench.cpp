// Drawing a busy screen: 500 sprites, turning and drifting, through the software renderer (pixels
// for real, as headless screenshots do) and through the null backend (everything but the pixels).

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSprites = 500;
const char* const kSpriteFiles[] = {"sprites/pickups/coin.svg", "sprites/pickups/crystal.svg",
                                    "sprites/character/body.svg", "sprites/pickups/heal.svg"};

// A field of sprites over the whole view, half of them mirrored; when turning, each turns a little
// every frame (upright sprites take the renderer's cheaper copy path).
class SpriteField : public eng::Component {
public:
    bool turning = true;
    void onStart() override {
        eng::World& w = world();
        for (int i = 0; i < kSprites; ++i) {
            eng::Object& o = w.create("sprite", &gameObject());
            o.setPosition({w.random().range(-9.0f, 9.0f), w.random().range(-5.0f, 5.0f), 0});
            o.setLocalScale(eng::Vec3::one() * w.random().range(0.5f, 1.2f));
            if (i % 2) o.setEulerAngles({180, 0, 0});
            auto& r = o.add<eng::SpriteRenderer>();
            r.sprite = kSpriteFiles[i % 4];
            r.sortingOrder = i % 5;
        }
    }
    void update() override {
        if (!turning) return;
        for (eng::Object* child : gameObject().children()) child->rotate({0, 0, 30.0f * time().deltaTime()});
    }
};

void buildScene(eng::World& world, eng::RenderBackend& backend, bool turning) {
    world.random().setSeed(7);
    world.emplaceSystem<eng::RenderSystem>(backend);
    world.create("Main Camera").add<eng::Camera>();
    world.create("Field").add<SpriteField>().turning = turning;
}

void BM_FiveHundredSpritesSoftwareRenderer(benchmark::State& state) {
    eng::log::setQuiet(true);
    eng::Platform platform(eng::PlatformOptions{.headless = true, .wantFramesDrawn = true, .assetDir = STARHOLLOW_ASSET_DIR});
    eng::World world;
    buildScene(world, platform.renderBackend(), state.range(0) != 0);
    for (int i = 0; i < 5; ++i) {  // rasterise every size once before measuring
        world.frame(1.0 / 60.0);
        platform.present();
    }
    for (auto _ : state) {
        world.frame(1.0 / 60.0);
        platform.present();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_FiveHundredSpritesSoftwareRenderer)->ArgName("turning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FiveHundredSpritesNullBackend(benchmark::State& state) {
    eng::log::setQuiet(true);
    eng::NullRenderBackend backend;
    eng::World world;
    buildScene(world, backend, state.range(0) != 0);
    world.frame(1.0 / 60.0);
    for (auto _ : state) world.frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_FiveHundredSpritesNullBackend)->ArgName("turning")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
