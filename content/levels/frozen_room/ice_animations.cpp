/*
 * Builds the clips and state graphs that animate the ice enemies, the Yeti and its fist. Each
 * function makes its clips and graph inside a static initialiser, so the work happens on the first
 * call and later calls hand out the same const graph; nothing that belongs to one creature may be
 * kept in it. Triggers come in from game code to change state, and events go out at fixed clip
 * times. Keys and events share the length constants from the header, so retuning one moves both.
 */
#include "content/levels/frozen_room/ice_animations.hpp"

#include "content/common/animation_kit.hpp"
#include "content/common/enemy_graphs.hpp"
#include "content/levels/frozen_room/frozen_art.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/yeti/names.hpp"
#include "game/bosses/yeti/yeti_states.hpp"
#include "game/enemies/ice/names.hpp"

#include <string>

namespace content::frozen_room {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
namespace bn = game::boss_names;
namespace yn = game::yeti_names;

// Tint of the death flashes. It is used in Stepped colour tracks, so the sprite jumps between it
// and white instead of blending.
const Color kHurt{0.6f, 0.85f, 1, 1};
// Alpha is 0, so a colour track running to or from this tint also fades the sprite. The Yeti's
// Spawn and Despawn rely on that and carry no alpha track.
const Color kFrost{0.8f, 0.95f, 1, 0};

}  // namespace

std::shared_ptr<const eng::AnimationGraph> batGraph() {
    static const auto graph = [] {
        // The last scale key equals the first, so the loop closes without a jump. The picture
        // changes at 0.18 s, halfway through, together with the deepest squash.
        auto flap = ClipBuilder("Flap", 0.36f)
                        .loop()
                        .scale({{0, kRestScale}, {0.18f, {1.06f, 0.9f, 1}}, {0.36f, kRestScale}})
                        .sprites({{0, art::kBat}, {0.18f, art::kBatDive}})
                        .build();
        // Crumbles into ice dust in the 0.7 s before it is gone.
        auto die = ClipBuilder("Die", 0.7f)
                       .color({{0, kHurt}, {0.1f, Color::white()}, {0.2f, kHurt}}, eng::Interpolation::Stepped)
                       .scale({{0, kRestScale}, {0.3f, {1.2f, 0.8f, 1}}, {0.7f, {0.2f, 0.1f, 1}}})
                       .rotationZ({{0, 0}, {0.7f, 40}})
                       .alpha({{0, 1}, {0.3f, 1}, {0.7f, 0}})
                       .sprites({{0, art::kBatDive}})
                       .build();
        // Die has no transition out: once triggered, the bat stays in it until its object is
        // removed or reset from outside.
        return GraphBuilder()
            .trigger("Die")
            .state("Flap", flap)
            .state("Die", die)
            .transition("Flap", "Die").when("Die")
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> golemGraph() {
    static const auto graph = [] {
        const std::string stand = art::kGolem, throwing = art::kGolemThrow;
        // Rises from a wide, flat shape, overshoots to 1.15 of its height at 0.35 s and settles by
        // 0.6 s. It is opaque from 0.2 s, so the overshoot is fully seen.
        auto spawn = ClipBuilder("Spawn", 0.6f)
                         .scale({{0, {1.3f, 0.2f, 1}}, {0.35f, {0.9f, 1.15f, 1}}, {0.6f, kRestScale}})
                         .alpha({{0, 0}, {0.2f, 1}})
                         .color({{0, Color::white()}})
                         .sprites({{0, stand}})
                         .build();
        // Its countdown runs from early in each breath: a throw every three seconds or so, time enough
        // to see the boulders come back before the next.
        auto idle = ClipBuilder("Idle", 2.2f)
                        .loop()
                        .scale({{0, kRestScale}, {1.1f, {1.03f, 0.97f, 1}}, {2.2f, kRestScale}})
                        .rotationZ({{0, 0}})
                        .sprites({{0, stand}})
                        .event(0.8f, "AttackTime")
                        .build();
        // The order of moments matters: boulders leave at 0.35 s, the standing picture returns at
        // 0.35 + 0.2 = 0.55 s, the "Attack" event follows at 0.6 s and the clip ends at 0.9 s.
        // Moving the throw past 0.6 s would put the wear before the boulders.
        auto attack = ClipBuilder("Attack", kGolemAttackLength)
                          .scale({{0, kRestScale}, {0.25f, {0.92f, 1.1f, 1}}, {kGolemThrowTime, {1.1f, 0.92f, 1}},
                                  {kGolemAttackLength, kRestScale}})
                          .sprites({{0, throwing}, {kGolemThrowTime + 0.2f, stand}})
                          .event(kGolemThrowTime, ev(game::ice_names::kThrowBouldersEvent))
                          .event(kGolemWearTime, "Attack")
                          .build();
        // "Despawned" goes out on the first frame, while the body is still in full view. "Over"
        // waits for 0.9 s, the moment alpha reaches 0, so acting on it cuts nothing visible short.
        auto die = ClipBuilder("Die", kGolemDieLength)
                       .color({{0, kHurt}, {0.12f, Color::white()}, {0.24f, kHurt}, {0.36f, Color::white()}},
                              eng::Interpolation::Stepped)
                       .scale({{0, kRestScale}, {kGolemDieLength, {1.3f, 0.1f, 1}}})
                       .alpha({{0, 1}, {0.5f, 1}, {kGolemDieLength, 0}})
                       .sprites({{0, stand}})
                       .event(0, "Despawned")
                       .event(kGolemDieLength, "Over")
                       .build();
        // The states and transitions come from the shared helper. The list carries no labels, so
        // keep the order hidden, spawn, idle, attack, die.
        return lifeCycleGraph({hiddenClip(stand), spawn, idle, attack, die});
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> boulderGraph() {
    static const auto graph = [] {
        auto hidden = ClipBuilder("Hidden", 0.1f).alpha({{0, 0}}).scale({{0, kRestScale}}).build();
        auto spawn = ClipBuilder("Spawn", 0.4f)
                         .scale({{0, {0.1f, 0.1f, 1}}, {0.3f, {1.2f, 1.2f, 1}}, {0.4f, kRestScale}})
                         .alpha({{0, 0}, {0.15f, 1}})
                         .build();
        // A full turn ends at the angle it began with, so the loop has no seam. The animator sits
        // on the boulder's picture child, so spin and swelling leave the hit circle on the parent
        // alone.
        auto idle = ClipBuilder("Idle", 1.2f).loop().rotationZ({{0, 0}, {1.2f, 360}}).alpha({{0, 1}}).build();
        auto shatter = ClipBuilder("Break", 1.0f)
                           .scale({{0, kRestScale}, {0.15f, {1.4f, 1.4f, 1}}, {1.0f, {0.2f, 0.2f, 1}}})
                           .color({{0, Color::white()}, {0.15f, {0.7f, 0.9f, 1, 1}}})
                           .alpha({{0, 1}, {0.2f, 0.9f}, {1.0f, 0}})
                           .build();
        // Break can be reached from each of the other three states, so a boulder hit while still
        // growing shatters too. Nothing leads out of Break within the graph.
        return GraphBuilder()
            .trigger(ev(game::ice_names::kBoulderSpawnTrigger)).trigger(ev(game::ice_names::kBoulderBreakTrigger))
            .state("Hidden", hidden)
            .state("Spawn", spawn)
            .state("Idle", idle)
            .state("Break", shatter)
            .transition("Hidden", "Spawn").when(ev(game::ice_names::kBoulderSpawnTrigger))
            .transition("Spawn", "Idle").exitTime(1)
            .transition("Hidden", "Break").when(ev(game::ice_names::kBoulderBreakTrigger))
            .transition("Spawn", "Break").when(ev(game::ice_names::kBoulderBreakTrigger))
            .transition("Idle", "Break").when(ev(game::ice_names::kBoulderBreakTrigger))
            .build();
    }();
    return graph;
}

// One looping state with no triggers: the snake wriggles for as long as it exists. Both tracks end
// on their starting values, which keeps the loop smooth.
std::shared_ptr<const eng::AnimationGraph> snakeGraph() {
    static const auto graph = [] {
        auto wriggle = ClipBuilder("Wriggle", 0.3f)
                           .loop()
                           .scale({{0, kRestScale}, {0.15f, {1.05f, 0.85f, 1}}, {0.3f, kRestScale}})
                           .rotationZ({{0, -3}, {0.15f, 3}, {0.3f, -3}})
                           .build();
        return GraphBuilder().state("Wriggle", wriggle).build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> yetiGraph() {
    static const auto graph = [] {
        // The collider comes on at 0.7 - 0.1 = 0.6 s, just before Idle. Despawn turns it off at
        // its start and lasts 0.6 s, so a change of world leaves the Yeti without it for about 1.2
        // s.
        auto spawn = ClipBuilder("Spawn", kYetiSpawnLength)
                         .scale({{0, {0.5f, 0.1f, 1}}, {0.4f, {1.1f, 1.1f, 1}}, {kYetiSpawnLength, kRestScale}})
                         .color({{0, kFrost}, {0.4f, Color::white()}})
                         .sprites({{0, art::kYeti}})
                         .event(kYetiSpawnLength - 0.1f, ev(bn::kActivateColliderEvent))
                         .build();
        auto idle = ClipBuilder("Idle", 1.8f)
                        .loop()
                        .scale({{0, kRestScale}, {0.9f, {1.03f, 0.97f, 1}}, {1.8f, kRestScale}})
                        .rotationZ({{0, -1.5f}, {0.9f, 1.5f}, {1.8f, -1.5f}})
                        .color({{0, Color::white()}})
                        .sprites({{0, art::kYeti}})
                        .build();
        // Leans back to 6 degrees by 0.35 s, then swings to -5 at 0.5 s, when the attack event
        // fires. The throwing picture stays until 0.7 s so the release can be read.
        auto attack = ClipBuilder("Attack", kYetiAttackLength)
                          .scale({{0, kRestScale}, {0.35f, {0.92f, 1.08f, 1}}, {kYetiThrowTime, {1.1f, 0.94f, 1}},
                                  {kYetiAttackLength, kRestScale}})
                          .rotationZ({{0, 0}, {0.35f, 6}, {kYetiThrowTime, -5}, {kYetiAttackLength, 0}})
                          .sprites({{0, art::kYetiThrow}, {kYetiThrowTime + 0.2f, art::kYeti}})
                          .event(kYetiThrowTime, ev(yn::kAttackEvent))
                          .build();
        // Sinks into a flurry of snow, to rise again in the character's world.
        auto leave = ClipBuilder("Despawn", kYetiLeaveLength)
                         .scale({{0, kRestScale}, {0.2f, {1.1f, 0.9f, 1}}, {kYetiLeaveLength, {0.5f, 0.05f, 1}}})
                         .color({{0, Color::white()}, {kYetiLeaveLength, kFrost}})
                         .event(0, ev(bn::kDeactivateColliderEvent))
                         .build();
        // The collider goes off at time 0, so the dying body stops taking part in hits during the
        // 2 s clip. It flashes until 0.75 s, stays opaque until 1.4 s and fades over the last 0.6
        // s.
        auto death = ClipBuilder("Die", 2.0f)
                         .color({{0, kHurt}, {0.15f, Color::white()}, {0.3f, kHurt}, {0.45f, Color::white()},
                                 {0.6f, kHurt}, {0.75f, Color::white()}},
                                eng::Interpolation::Stepped)
                         .rotationZ({{0, 0}, {0.4f, 8}, {0.8f, -8}, {1.2f, 0}})
                         .scale({{0, kRestScale}, {1.2f, {1.1f, 1.1f, 1}}, {2.0f, {0.6f, 0.05f, 1}}})
                         .alpha({{0, 1}, {1.4f, 1}, {2.0f, 0}})
                         .event(0, ev(bn::kDeactivateColliderEvent))
                         .build();
        // Attack and Despawn start only from Idle, so leaving never cuts a volley short; Die alone
        // can interrupt any state. Despawn runs back into Spawn, which lets one body reappear
        // without being rebuilt. A behaviour belongs to the state named just before it.
        return GraphBuilder()
            .trigger(ev(yn::kAttackTrigger)).trigger(ev(bn::kDespawnTrigger)).trigger(ev(bn::kDieTrigger))
            .boolean(ev(bn::kHasAttackedOnce))
            .state("Spawn", spawn).behaviour<game::YetiSpawn>()
            .state("Idle", idle).behaviour<game::YetiIdle>()
            .state("Attack", attack)
            .state("Despawn", leave)
            .state("Die", death)
            .fromAnyState("Die").when(ev(bn::kDieTrigger))
            .transition("Spawn", "Idle").exitTime(1)
            .transition("Idle", "Attack").when(ev(yn::kAttackTrigger))
            .transition("Idle", "Despawn").when(ev(bn::kDespawnTrigger))
            .transition("Attack", "Idle").exitTime(1)
            .transition("Despawn", "Spawn").exitTime(1)
            .build();
    }();
    return graph;
}

// With a warning of 0.85 s and a length of 1.6 s, the fist overshoots at 0.95 s, rests at full
// reach from 1.05 to 1.3 s and is back in its root at 1.6 s. The keys stay in order only while the
// length exceeds the warning by more than 0.5 s. The two alpha keys 0.01 s apart make it appear
// almost at once.
std::shared_ptr<const eng::AnimationGraph> fistGraph() {
    static const auto graph = [] {
        // Held in its root, a sliver, while the crack glows; then out in a tenth of a second, a moment
        // at full reach, and back.
        auto punch = ClipBuilder("Punch", kFistLength)
                         .scale({{0, {0.6f, 0.01f, 1}}, {kFistWarnTime, {0.6f, 0.01f, 1}},
                                 {kFistWarnTime + 0.1f, {1.05f, 1.08f, 1}}, {kFistWarnTime + 0.2f, kRestScale},
                                 {kFistLength - 0.3f, kRestScale}, {kFistLength, {0.7f, 0.01f, 1}}})
                         .alpha({{0, 0}, {kFistWarnTime - 0.01f, 0}, {kFistWarnTime, 1}, {kFistLength - 0.1f, 1},
                                 {kFistLength, 0}})
                         .event(kFistWarnTime, ev(yn::kPunchSoundEvent))
                         .event(kFistLength, ev(yn::kOverEvent))
                         .build();
        return GraphBuilder().state("Punch", punch).build();
    }();
    return graph;
}

// Shares the fist's length, so both fade out together at 1.6 s. It pulses twice, stays bright up
// to the burst, then dims. The warning must stay longer than 0.6 s, the last fixed alpha key, or
// the keys fall out of order. It sends no events; the end is announced by the fist's clip.
std::shared_ptr<const eng::AnimationGraph> fistCrackGraph() {
    static const auto graph = [] {
        auto glow = ClipBuilder("Glow", kFistLength)
                        .alpha({{0, 0.3f}, {0.2f, 1}, {0.4f, 0.4f}, {0.6f, 1}, {kFistWarnTime, 1}, {kFistLength, 0}})
                        .scale({{0, {0.6f, 0.6f, 1}}, {kFistWarnTime, {1.2f, 1.2f, 1}}, {kFistLength, kRestScale}})
                        .build();
        return GraphBuilder().state("Glow", glow).build();
    }();
    return graph;
}

}  // namespace content::frozen_room
