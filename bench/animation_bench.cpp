// The animate phase under load: 200 animators stepping 3-track clips with events, and 500 tweens.

#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_system.hpp"

#include <benchmark/benchmark.h>

namespace {

// Gives the "Step" event a component to land on, so the cost of calling out from a clip is
// measured too.
struct StepCounter : eng::Component {
    int steps = 0;
};

void AnimatorsStepping(benchmark::State& state) {
    eng::log::setQuiet(true);
    eng::World world;
    // Kept by reference so that the timed loop can call this one phase alone, without the rest of
    // a world frame.
    auto& system = world.emplaceSystem<eng::AnimationSystem>();
    // Each track ends on the value it began with, so the loop joins without a jump: y goes 0, 0.1
    // and back to 0 over 0.6 s.
    auto walk = eng::ClipBuilder("Walk", 0.6f).loop()
                    .positionY({{0, 0}, {0.3f, 0.1f}, {0.6f, 0}})
                    .rotationZ({{0, -5}, {0.3f, 5}, {0.6f, -5}})
                    .alpha({{0, 1}, {0.3f, 0.7f}, {0.6f, 1}})
                    .event(0.3f, "Step")
                    .build();
    auto hit = eng::ClipBuilder("Hit", 0.3f)
                   .scale({{0, {1, 1, 1}}, {0.1f, {1.2f, 0.8f, 1}}, {0.3f, {1, 1, 1}}})
                   .build();
    // The trigger leads into Hit from any state. The way back to Walk has no trigger, only an exit
    // time, so a hit animator needs no second call.
    auto graph = eng::GraphBuilder()
                     .trigger("GotHit")
                     .state("Walk", walk)
                     .state("Hit", hit)
                     .fromAnyState("Hit").when("GotHit")
                     .transition("Hit", "Walk").exitTime(1)
                     .build();
    const int count = static_cast<int>(state.range(0));
    std::vector<eng::Animator*> animators;
    for (int i = 0; i < count; ++i) {
        eng::Object& o = world.create("Enemy");
        o.add<eng::SpriteRenderer>();
        auto& counter = o.add<StepCounter>();
        auto& a = o.add<eng::Animator>();
        a.graph = graph;
        // The callback holds a reference to the counter on the same object, so the two must live
        // equally long.
        a.registerEvent("Step", counter, [&counter] { ++counter.steps; });
        animators.push_back(&a);
    }
    // One whole frame runs before timing starts, which keeps first-frame work out of the result.
    world.frame(1.0 / 60);
    // Chooses who is hit: one animator an iteration, in turn. With 200 of them, iterations 0 and
    // 200 both hit the first.
    size_t frame = 0;
    for (auto _ : state) {
        // Every animator is hit now and then, so transitions are part of the cost.
        animators[frame % animators.size()]->setTrigger("GotHit");
        system.animate(world);
        ++frame;
    }
    // Counts one item per animator per iteration, so the reported rate is animators stepped per
    // second, comparable across counts.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
}
BENCHMARK(AnimatorsStepping)->Arg(200);

void TweensStepping(benchmark::State& state) {
    eng::log::setQuiet(true);
    eng::World world;
    auto& system = world.emplaceSystem<eng::TweenSystem>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        eng::Object& o = world.create("Holder");
        // Long enough never to end while measured.
        eng::tween::moveLocal(o, eng::Axis::X, -1920, 1e6f).ease(eng::Ease::OutExpo);
    }
    world.frame(1.0 / 60);
    // Only the tween phase is timed; the objects and their tweens were made above.
    for (auto _ : state) system.animate(world);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
}
BENCHMARK(TweensStepping)->Arg(500);

}  // namespace
