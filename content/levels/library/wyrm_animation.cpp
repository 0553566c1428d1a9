#include "content/levels/library/wyrm_animation.hpp"

#include "content/common/animation_kit.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/bosses/wyrm/wyrm_state_behaviours.hpp"

namespace content::wyrm {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
using eng::Interpolation;
namespace n = game::boss_names;
namespace wn = game::wyrm_names;

const eng::Vec3 kTiny{0.05f, 0.05f, 1};
const Color kDeathRed{1, 0.35f, 0.3f, 1};

}  // namespace

std::shared_ptr<const eng::AnimationGraph> wyrmGraph() {
    static const auto graph = [] {
        // Comes out of its portal: grows from a speck, overshoots and settles; hittable once out.
        auto spawn = ClipBuilder("WyrmSpawn", kSpawnSeconds)
                         .scale({{0, kTiny}, {0.5f, {1.08f, 1.08f, 1}}, {0.7f, {0.97f, 0.97f, 1}}, {kSpawnSeconds, kRestScale}})
                         .event(0.55f, ev(n::kActivateColliderEvent))
                         .build();
        // Breathes while it waits: a slow swell of the chest.
        auto idle = ClipBuilder("WyrmIdle", 1.4f)
                        .loop()
                        .scale({{0, kRestScale}, {0.7f, {1.03f, 0.97f, 1}}, {1.4f, kRestScale}})
                        .build();
        // Rears back, then snaps forward as the ball leaves.
        auto shoot = ClipBuilder("WyrmShoot", 0.7f)
                         .scale({{0, kRestScale}, {0.3f, {0.92f, 1.06f, 1}}, {0.4f, {1.08f, 0.95f, 1}}, {0.7f, kRestScale}})
                         .rotationZ({{0, 0}, {0.3f, -8}, {0.4f, 6}, {0.7f, 0}})
                         .event(0.4f, ev(wn::kShootEvent))
                         .build();
        // Breath wind-up: a long inhale, then the cone for as long as the breath object shows.
        auto breath = ClipBuilder("WyrmBreath", 1.8f)
                          .scale({{0, kRestScale}, {0.5f, {0.9f, 1.1f, 1}}, {0.6f, {1.06f, 0.96f, 1}}, {1.6f, {1.04f, 0.98f, 1}},
                                  {1.8f, kRestScale}})
                          .rotationZ({{0, 0}, {0.5f, -10}, {0.6f, 4}, {1.6f, 2}, {1.8f, 0}})
                          .event(0.6f, ev(wn::kRayEvent))
                          .build();
        // Raises a rift: rises and stamps.
        auto rift = ClipBuilder("WyrmRiftCast", 0.9f)
                        .scale({{0, kRestScale}, {0.35f, {0.95f, 1.12f, 1}}, {0.45f, {1.1f, 0.9f, 1}}, {0.9f, kRestScale}})
                        .event(0.45f, ev(wn::kRiftAttackEvent))
                        .build();
        // Dives into its portal; the portal changes while it is out of sight.
        auto leave = ClipBuilder("WyrmLeave", kLeaveSeconds)
                         .scale({{0, kRestScale}, {0.15f, {1.06f, 1.06f, 1}}, {0.7f, kTiny}, {kLeaveSeconds, kTiny}})
                         .event(0, ev(n::kDeactivateColliderEvent))
                         .event(0.2f, ev(wn::kNewPortalEvent))
                         .build();
        // Death: flashes red, shudders, shrinks into its closing portal and is gone.
        auto death = ClipBuilder("WyrmDeath", kDeathSeconds)
                         .color({{0, kDeathRed}, {0.12f, Color::white()}, {0.24f, kDeathRed}, {0.36f, Color::white()},
                                 {0.48f, kDeathRed}, {0.6f, Color::white()}},
                                Interpolation::Stepped)
                         .rotationZ({{0, 0}, {0.2f, 6}, {0.4f, -6}, {0.6f, 4}, {0.8f, -4}, {1.0f, 0}})
                         .scale({{0, kRestScale}, {1.0f, {1.1f, 1.1f, 1}}, {1.8f, kTiny}, {kDeathSeconds, kTiny}})
                         .alpha({{0, 1}, {1.6f, 1}, {1.9f, 0}})
                         .event(0, ev(n::kDeactivateColliderEvent))
                         .event(1.2f, ev(wn::kDeactivatePortalAfterDeathEvent))
                         .event(kDeathSeconds, ev(wn::kDeathEvent))
                         .build();
        return GraphBuilder()
            .trigger(ev(n::kDespawnTrigger)).trigger(ev(wn::kShootTrigger)).trigger(ev(wn::kRayTrigger))
            .trigger(ev(wn::kRiftTrigger)).trigger(ev(n::kDieTrigger))
            .boolean(ev(n::kHasAttackedOnce)).boolean(ev(wn::kIceFlag)).boolean(ev(wn::kThunderFlag))
            .state("Spawn", spawn).behaviour<game::WyrmSpawn>()
            .state("Idle", idle).behaviour<game::WyrmIdle>()
            .state("Shoot", shoot).behaviour<game::WyrmShoot>()
            .state("Ray", breath).behaviour<game::WyrmRay>()
            .state("Rift", rift).behaviour<game::WyrmRift>()
            .state("Leave", leave)
            .state("Die", death)
            .fromAnyState("Die").when(ev(n::kDieTrigger))
            .transition("Spawn", "Idle").exitTime(1)
            .transition("Idle", "Leave").when(ev(n::kDespawnTrigger))
            .transition("Idle", "Shoot").when(ev(wn::kShootTrigger))
            .transition("Idle", "Ray").when(ev(wn::kRayTrigger))
            .transition("Idle", "Rift").when(ev(wn::kRiftTrigger))
            .transition("Shoot", "Idle").exitTime(1)
            .transition("Ray", "Idle").exitTime(1)
            .transition("Rift", "Idle").exitTime(1)
            .transition("Leave", "Spawn").exitTime(1)
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> wingGraph() {
    static const auto graph = [] {
        // Wing beat: a quick down-stroke and a slower lift, about the wing root.
        auto beat = ClipBuilder("WingBeat", 0.7f)
                        .loop()
                        .rotationZ({{0, 0}, {0.25f, -22}, {0.7f, 0}})
                        .build();
        return GraphBuilder().state("Beat", beat).build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> headGraph(eng::Vec3 rest) {
    // Head bob: the head nods a little against the wing beat.
    auto bob = ClipBuilder("HeadBob", 1.4f)
                   .loop()
                   .position({{0, rest}, {0.7f, {rest.x - 0.05f, rest.y - 0.12f, rest.z}}, {1.4f, rest}})
                   .rotationZ({{0, 0}, {0.7f, 4}, {1.4f, 0}})
                   .build();
    return GraphBuilder().state("Bob", bob).build();
}

std::shared_ptr<const eng::AnimationGraph> portalGraph() {
    static const auto graph = [] {
        auto open = ClipBuilder("PortalOpen", 2.0f)
                        .loop()
                        .scale({{0, kRestScale}, {1.0f, {1.05f, 0.97f, 1}}, {2.0f, kRestScale}})
                        .alpha({{0, 0.9f}, {1.0f, 1}, {2.0f, 0.9f}})
                        .build();
        // Closes to a slit, the element changes, and it opens again.
        auto change = ClipBuilder("PortalChange", kPortalChangeSeconds)
                          .scale({{0, kRestScale}, {0.3f, {0.1f, 1.1f, 1}}, {kPortalChangeSeconds, kRestScale}})
                          .event(0.3f, ev(wn::kChangePortalEvent))
                          .build();
        return GraphBuilder()
            .trigger(ev(wn::kChangeTrigger)).trigger(ev(wn::kRestartTrigger))
            .state("Open", open)
            .state("Change", change)
            .transition("Open", "Change").when(ev(wn::kChangeTrigger))
            .transition("Change", "Open").when(ev(wn::kRestartTrigger)).exitTime(1)
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> breathGraph(eng::Vec3 restScale) {
    // The cone widens out of the mouth, roars for a moment and fades; its end switches it off.
    const eng::Vec3 start{restScale.x * 0.15f, restScale.y * 0.4f, 1};
    auto blow = ClipBuilder("Breath", 1.2f)
                    .scale({{0, start}, {0.2f, restScale}, {1.0f, restScale}, {1.2f, {restScale.x, restScale.y * 0.6f, 1}}})
                    .alpha({{0, 0.6f}, {0.2f, 1}, {0.95f, 1}, {1.2f, 0}})
                    .event(1.2f, ev(wn::kDeactivateEvent))
                    .build();
    return GraphBuilder().state("Blow", blow).build();
}

std::shared_ptr<const eng::AnimationGraph> iceFormationGraph() {
    static const auto graph = [] {
        // The spikes push up slowly before they shoot up: a bunny over them has time to leave.
        auto rise = ClipBuilder("IceRise", 0.9f)
                        .scale({{0, {1, 0.05f, 1}}, {0.6f, {1, 0.2f, 1}}, {0.8f, {1, 1.1f, 1}}, {0.9f, kRestScale}})
                        .build();
        auto shatter = ClipBuilder("IceShatter", 0.5f)
                           .scale({{0, kRestScale}, {0.1f, {1.1f, 0.9f, 1}}, {0.5f, {1.2f, 0.2f, 1}}})
                           .alpha({{0, 1}, {0.5f, 0}})
                           .event(0, ev(wn::kShatterSoundEvent))
                           .event(0.5f, ev(wn::kDeactivateEvent))
                           .build();
        return GraphBuilder()
            .trigger(ev(wn::kShatterTrigger))
            .state("Stand", rise)
            .state("Shatter", shatter)
            .transition("Stand", "Shatter").when(ev(wn::kShatterTrigger))
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> electricRiftGraph() {
    static const auto graph = [] {
        // The tear crackles: quick stepped flickers of brightness and width.
        auto crackle = ClipBuilder("RiftCrackle", 0.4f)
                           .loop()
                           .alpha({{0, 1}, {0.1f, 0.7f}, {0.2f, 1}, {0.3f, 0.8f}}, Interpolation::Stepped)
                           .scale({{0, {0.8f, 0.8f, 1}}, {0.2f, {0.86f, 0.8f, 1}}, {0.4f, {0.8f, 0.8f, 1}}})
                           .build();
        // It opens from a sliver where it will stand, flickering, before it reaches its full height: what
        // it reaches grows with it, so a bunny in its way sees it coming and has most of a second.
        auto open = ClipBuilder("RiftOpen", 0.9f)
                        .alpha({{0, 0.5f}, {0.15f, 0.9f}, {0.3f, 0.5f}, {0.45f, 0.9f}, {0.6f, 0.5f}, {0.75f, 1}},
                               Interpolation::Stepped)
                        .scale({{0, kRiftSliver}, {0.6f, {0.4f, 0.1f, 1}}, {0.9f, {0.8f, 0.8f, 1}}})
                        .build();
        // It closes back to the sliver before it goes, so its next opening starts small from its very first step.
        auto close = ClipBuilder("RiftClose", 0.5f)
                         .alpha({{0, 1}, {0.5f, 0}})
                         .scale({{0, {0.8f, 0.8f, 1}}, {0.5f, kRiftSliver}})
                         .build();
        // 0.9 s opening, 5.4 s standing, 0.5 s closing: within the 7 s the rift stands.
        return GraphBuilder()
            .state("Open", open)
            .state("Crackle", crackle)
            .state("Close", close)
            .transition("Open", "Crackle").exitTime(1)
            .transition("Crackle", "Close").exitTime(13.5f)
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> thunderBallGraph() {
    static const auto graph = [] {
        auto fly = ClipBuilder("BallFly", 0.3f).loop().scale({{0, kRestScale}, {0.15f, {1.12f, 1.12f, 1}}, {0.3f, kRestScale}}).build();
        auto burst = ClipBuilder("BallBurst", 0.25f)
                         .scale({{0, kRestScale}, {0.25f, {2.2f, 2.2f, 1}}})
                         .alpha({{0, 1}, {0.25f, 0}})
                         .event(0.25f, ev(wn::kDestroyedEvent))
                         .build();
        return GraphBuilder()
            .trigger(ev(wn::kHitTrigger))
            .state("Fly", fly)
            .state("Burst", burst)
            .transition("Fly", "Burst").when(ev(wn::kHitTrigger))
            .build();
    }();
    return graph;
}

}  // namespace content::wyrm
