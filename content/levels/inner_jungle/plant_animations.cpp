/*
 * Builds the keyframe clips and state graphs that move the jungle's plants and their shots. Each
 * public function assembles its graph inside a function-local static, so the first call does the
 * work and later calls return the same shared, const graph. The clips also carry the events that
 * mark moments such as the spit, the snap and the removal, so picture keys and event times have to
 * move together. The three plants share one death clip, and the shooter plant's clips go into the
 * common enemy life cycle graph.
 */
#include "content/levels/inner_jungle/plant_animations.hpp"

#include "content/common/animation_kit.hpp"
#include "content/common/enemy_graphs.hpp"
#include "content/levels/inner_jungle/plant_art.hpp"
#include "game/enemies/plants/names.hpp"

namespace content::jungle {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
namespace pn = game::plant_names;

const Color kWilted{0.7f, 0.6f, 0.4f, 1};

// Droops, browns and fades; `events` lets the shooter plant's death call its removal.
std::shared_ptr<const eng::AnimationClip> wilt(const std::string& sprite, float length, bool lifeCycleEvents) {
    ClipBuilder b("Die", length);
    // Stepped keys make the colour jump from red to brown at 0.1 s instead of blending. The other
    // keys scale with the length: at 0.6 s the plant squashes until 0.18 s, stays opaque until 0.3
    // s, then fades out as it shrinks and tips to -25 degrees.
    b.color({{0, kHurtRed}, {0.1f, kWilted}}, eng::Interpolation::Stepped)
        .rotationZ({{0, 0}, {length, -25}})
        .scale({{0, kRestScale}, {length * 0.3f, {1.1f, 0.85f, 1}}, {length, {0.6f, 0.2f, 1}}})
        .alpha({{0, 1}, {length * 0.5f, 1}, {length, 0}})
        .sprites({{0, sprite}});
    // "Despawned" goes out as the wilt starts, "Over" only once the picture has faded. Without
    // them the clip gives no signal at its end.
    if (lifeCycleEvents) b.event(0, "Despawned").event(length, "Over");
    return b.build();
}

}  // namespace

std::shared_ptr<const eng::AnimationGraph> shooterPlantGraph() {
    static const auto graph = [] {
        const std::string rest = plant_art::kShooterPlant, spit = plant_art::kShooterPlantSpit;
        // Overshoots its full size at 0.28 s and settles at rest scale by 0.4 s, where the idle
        // clip picks up without a jump.
        auto sprout = ClipBuilder("Spawn", kPlantSpawnLength)
                          .scale({{0, {0.2f, 0.1f, 1}}, {kPlantSpawnLength * 0.7f, {1.05f, 1.15f, 1}},
                                  {kPlantSpawnLength, kRestScale}})
                          .alpha({{0, 0}, {kPlantSpawnLength * 0.3f, 1}})
                          .sprites({{0, rest}})
                          .build();
        // First and last keys match, so the loop has no seam. "AttackTime" has to lie inside the
        // loop: it comes at 4.0 s of 4.4 s.
        auto idle = ClipBuilder("Idle", kPlantIdleLength)
                        .loop()
                        .scale({{0, kRestScale}, {kPlantIdleLength / 2, {1.04f, 0.97f, 1}}, {kPlantIdleLength, kRestScale}})
                        .rotationZ({{0, -3}, {kPlantIdleLength / 2, 3}, {kPlantIdleLength, -3}})
                        .color({{0, Color::white()}})
                        .alpha({{0, 1}})
                        .sprites({{0, rest}})
                        .event(kPlantAttackTimeAt, "AttackTime")
                        .build();
        // Swells as it draws breath, snaps small as the seed leaves.
        auto attack = ClipBuilder("Attack", kPlantAttackLength)
                          .scale({{0, kRestScale}, {kPlantSpitTime - 0.02f, {1.15f, 1.12f, 1}},
                                  {kPlantSpitTime + 0.08f, {0.9f, 0.94f, 1}}, {kPlantAttackLength, kRestScale}})
                          .rotationZ({{0, 0}})
                          .sprites({{0, rest}, {kPlantSpitTime - 0.1f, spit}, {kPlantSpitTime + 0.15f, rest}})
                          .event(kPlantSpitTime, ev(pn::kPeashooterEvent))
                          .event(kPlantWearTime, "Attack")
                          .build();
        // The clips are passed by position: hidden, spawn, idle, attack, die.
        return lifeCycleGraph({hiddenClip(rest), sprout, idle, attack, wilt(rest, kPlantDieLength, true)});
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> poisonSeedGraph() {
    static const auto graph = [] {
        auto fly = ClipBuilder(ev(pn::kSeedIdleState), 0.3f)
                       .loop()
                       .scale({{0, kRestScale}, {0.15f, {1.12f, 0.9f, 1}}, {0.3f, kRestScale}})
                       .alpha({{0, 1}})
                       .sprites({{0, plant_art::kPoisonSeed}})
                       .build();
        // The removal event sits on the last key, when alpha has reached 0, so the splat is seen
        // through before the seed goes.
        auto splat = ClipBuilder("Destroy", kSeedDestroyLength)
                         .scale({{0, {0.8f, 0.8f, 1}}, {kSeedDestroyLength, {1.8f, 1.8f, 1}}})
                         .alpha({{0, 1}, {kSeedDestroyLength, 0}})
                         .sprites({{0, plant_art::kPoisonSplat}})
                         .event(kSeedDestroyLength, ev(pn::kDestroyPoisonEvent))
                         .build();
        return GraphBuilder()
            .trigger(ev(pn::kDestroyTrigger))
            .state(ev(pn::kSeedIdleState), fly)
            .state("Destroy", splat)
            .fromAnyState("Destroy").when(ev(pn::kDestroyTrigger))
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> gyratoryPlantGraph() {
    static const auto graph = [] {
        const std::string sprite = plant_art::kGyratoryPlant;
        // 0 and 360 degrees are the same pose, so the turn repeats smoothly. White and full alpha
        // are keyed here because the wilt leaves a pooled copy brown and transparent.
        auto spin = ClipBuilder("Spin", kGyratorySpinLength)
                        .loop()
                        .rotationZ({{0, 0}, {kGyratorySpinLength, 360}})
                        .scale({{0, kRestScale}, {kGyratorySpinLength / 2, {1.1f, 1.1f, 1}}, {kGyratorySpinLength, kRestScale}})
                        .color({{0, Color::white()}})
                        .alpha({{0, 1}})
                        .sprites({{0, sprite}})
                        .event(kGyratorySpinLength / 2, ev(pn::kPlantBiteEvent))
                        .build();
        return GraphBuilder()
            .trigger("Die")
            .state("Spin", spin)
            .state("Die", wilt(sprite, kPlantDieLength, false))
            .fromAnyState("Die").when("Die")
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> bitePlantGraph() {
    static const auto graph = [] {
        const std::string open = plant_art::kBitePlant, snap = plant_art::kBitePlantSnap;
        // The snap falls at 0.495 s of 0.9 s, and the keys around it are fixed offsets: rearing
        // until 0.395 s, jaws shut from 0.445 s to 0.695 s. With a bite length under about 0.45 s,
        // the reopening key would fall past the clip's end.
        constexpr float kSnap = kBiteLength * 0.55f;
        auto bite = ClipBuilder("Bite", kBiteLength)
                        .loop()
                        .scale({{0, kRestScale}, {kSnap - 0.1f, {0.95f, 1.12f, 1}}, {kSnap, {1.08f, 0.92f, 1}},
                                {kBiteLength, kRestScale}})
                        .rotationZ({{0, 0}, {kSnap - 0.1f, 6}, {kSnap, -4}, {kBiteLength, 0}})
                        .color({{0, Color::white()}})
                        .alpha({{0, 1}})
                        .sprites({{0, open}, {kSnap - 0.05f, snap}, {kSnap + 0.2f, open}})
                        .event(kSnap, ev(pn::kPlantBiteEvent))
                        .build();
        return GraphBuilder()
            .trigger("Die")
            .state("Bite", bite)
            .state("Die", wilt(open, kPlantDieLength, false))
            .fromAnyState("Die").when("Die")
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> sharpLeafGraph() {
    static const auto graph = [] {
        // Only the scale is keyed, its height dipping to 0.7 halfway, so the picture stays the one
        // its template gave it.
        auto flutter = ClipBuilder("Flutter", 0.4f)
                           .loop()
                           .scale({{0, kRestScale}, {0.2f, {1, 0.7f, 1}}, {0.4f, kRestScale}})
                           .build();
        return GraphBuilder().state("Flutter", flutter).build();
    }();
    return graph;
}

}  // namespace content::jungle
