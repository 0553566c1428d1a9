/*
 * Builds the keyframed clips and state graphs that move the goblins, the troll's flying slash and
 * the money bag. Each graph is made on the first call, kept in a function's static and handed out
 * as a shared pointer to const, so nothing that belongs to a single goblin can live in it. Control
 * runs both ways: triggers and a number pick the state, and events set at clip times mark when the
 * arrow, the summons, the blow or the end is due. Header constants share tracks with plain
 * numbers, so a changed constant must still leave the keys in rising order.
 */
#include "content/levels/dungeon/goblin_animations.hpp"

#include "content/common/animation_kit.hpp"
#include "content/common/enemy_graphs.hpp"
#include "content/levels/dungeon/goblin_art.hpp"
#include "game/enemies/goblins/names.hpp"

namespace content::dungeon {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
namespace gn = game::goblin_names;

// Springs the picture up past its full size and lets it settle at rest. The inner keys are
// fractions of the length, so they keep their order at any positive length: at 0.35 s it is opaque
// from 0.14 s and largest at 0.21 s.
std::shared_ptr<const eng::AnimationClip> popIn(const char* name, const std::string& sprite, float length) {
    return ClipBuilder(name, length)
        .scale({{0, {0.3f, 0.2f, 1}}, {length * 0.6f, {1.1f, 1.15f, 1}}, {length, kRestScale}})
        .alpha({{0, 0}, {length * 0.4f, 1}})
        .sprites({{0, sprite}})
        .build();
}

// The fall shared by the archer's death and the shield bearer's leaving. "Despawned" goes out at
// the very start and endEvent only at the last moment, so a listener can tell the beginning of the
// fall from its end. The picture stays opaque for the first half: at 0.9 s long, it fades from
// 0.45 s on.
std::shared_ptr<const eng::AnimationClip> tumble(const char* name, const std::string& sprite, float length,
                                                 std::string_view endEvent) {
    // Stepped keys hold their value until the next one, so the red is a flat flash of 0.1 s, not a
    // blend to white.
    return ClipBuilder(name, length)
        .color({{0, kHurtRed}, {0.1f, Color::white()}}, eng::Interpolation::Stepped)
        .rotationZ({{0, 0}, {length, -70}})
        .scale({{0, kRestScale}, {length * 0.3f, {1.1f, 0.9f, 1}}, {length, {0.4f, 0.4f, 1}}})
        .alpha({{0, 1}, {length * 0.5f, 1}, {length, 0}})
        .sprites({{0, sprite}})
        .event(0, "Despawned")
        .event(length, ev(endEvent))
        .build();
}

}  // namespace

std::shared_ptr<const eng::AnimationGraph> archerGraph() {
    // The first call runs the lambda, and the language makes other threads wait for it; later
    // calls only copy the pointer.
    static const auto graph = [] {
        const std::string stand = goblin_art::kArcher, draw = goblin_art::kArcherDraw;
        // The sway starts and ends on the same values, so the loop has no jump. The aim event has
        // to lie inside the loop: at 0.8 of 1.0 s it comes late in each sway.
        auto idle = ClipBuilder("Idle", kArcherIdleLength)
                        .loop()
                        .positionY({{0, 0}, {kArcherIdleLength / 2, 0.06f}, {kArcherIdleLength, 0}})
                        .rotationZ({{0, -2}, {kArcherIdleLength / 2, 2}, {kArcherIdleLength, -2}})
                        .scale({{0, kRestScale}})
                        .color({{0, Color::white()}})
                        .sprites({{0, stand}})
                        .event(kArcherAimTime, "AttackTime")
                        .build();
        // The arrow goes at 0.3 s, but the drawn picture stays until 0.35 s, so the release is
        // seen before the archer stands again. The wear event follows at 0.4 s, after the arrow
        // and before the clip ends at 0.6 s.
        auto attack = ClipBuilder("Attack", kArcherAttackLength)
                          .scale({{0, kRestScale}, {0.25f, {1.06f, 0.95f, 1}}, {0.32f, {0.94f, 1.05f, 1}},
                                  {kArcherAttackLength, kRestScale}})
                          .positionY({{0, 0}})
                          .sprites({{0, draw}, {kArcherArrowTime + 0.05f, stand}})
                          .event(kArcherArrowTime, ev(gn::kArrowEvent))
                          .event(kArcherWearTime, "Attack")
                          .build();
        // The clips go in by position: hidden, spawn, idle, attack, die. Swapping two would still
        // compile and play the wrong one.
        return lifeCycleGraph({hiddenClip(stand), popIn("Spawn", stand, kGoblinSpawnLength), idle, attack,
                               tumble("Die", stand, kGoblinDieLength, "Over")});
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> shieldGoblinGraph() {
    static const auto graph = [] {
        const std::string stand = goblin_art::kShieldGoblin;
        // Braced: leans into the shield and back, slowly.
        auto idle = ClipBuilder("Idle", 1.6f)
                        .loop()
                        .rotationZ({{0, 0}, {0.8f, 3}, {1.6f, 0}})
                        .scale({{0, kRestScale}, {0.8f, {1.03f, 0.98f, 1}}, {1.6f, kRestScale}})
                        .color({{0, Color::white()}})
                        .sprites({{0, stand}})
                        .build();
        // Despawn has no transition out, so the bearer stays in its faded last pose once "Over" is
        // sent. Exit time 1 means the whole spawn clip plays before Idle.
        return GraphBuilder()
            .trigger("Spawn").trigger(ev(gn::kDespawnTrigger))
            .state("Hidden", hiddenClip(stand))
            .state("Spawn", popIn("Spawn", stand, kGoblinSpawnLength))
            .state("Idle", idle)
            .state("Despawn", tumble("Despawn", stand, kShieldDespawnLength, "Over"))
            .fromAnyState("Despawn").when(ev(gn::kDespawnTrigger))
            .transition("Hidden", "Spawn").when("Spawn")
            .transition("Spawn", "Idle").exitTime(1)
            .build();
    }();
    return graph;
}

// The call goes out at 0.45 s, when the green tint is strongest, and the raised staff stays in the
// picture until 0.7 s of the 0.8 s clip.
std::shared_ptr<const eng::AnimationGraph> shamanGraph() {
    static const auto graph = [] {
        const std::string stand = goblin_art::kShaman, cast = goblin_art::kShamanCast;
        auto idle = ClipBuilder("Idle", 1.8f)
                        .loop()
                        .positionY({{0, 0}, {0.9f, 0.08f}, {1.8f, 0}})
                        .scale({{0, kRestScale}})
                        .rotationZ({{0, 0}})
                        .color({{0, Color::white()}})
                        .alpha({{0, 1}})
                        .sprites({{0, stand}})
                        .build();
        // Raises the staff; the summons come out of its glow.
        auto summon = ClipBuilder("Attack", kShamanAttackLength)
                          .scale({{0, kRestScale}, {0.3f, {0.95f, 1.1f, 1}}, {kShamanSummonTime, {1.08f, 0.96f, 1}},
                                  {kShamanAttackLength, kRestScale}})
                          .color({{0, Color::white()}, {kShamanSummonTime, {0.8f, 1, 0.7f, 1}},
                                  {kShamanAttackLength, Color::white()}})
                          .sprites({{0, cast}, {kShamanAttackLength - 0.1f, stand}})
                          .event(kShamanSummonTime, ev(gn::kSpawnEnemiesEvent))
                          .build();
        // Red shows from 0 to 0.1 s and again from 0.2 to 0.3 s, while the picture grows thin and
        // tall and fades over the full 0.7 s.
        auto die = ClipBuilder("Die", kShamanDieLength)
                       .color({{0, kHurtRed}, {0.1f, Color::white()}, {0.2f, kHurtRed}, {0.3f, Color::white()}},
                              eng::Interpolation::Stepped)
                       .scale({{0, kRestScale}, {kShamanDieLength, {0.3f, 1.3f, 1}}})
                       .alpha({{0, 1}, {kShamanDieLength, 0}})
                       .sprites({{0, stand}})
                       .event(kShamanDieLength, "Over")
                       .build();
        // Slips away in a puff: no fall, no loot.
        auto despawn = ClipBuilder("Despawn", kShamanDespawnLength)
                           .scale({{0, kRestScale}, {kShamanDespawnLength, {0.1f, 0.1f, 1}}})
                           .rotationZ({{0, 0}, {kShamanDespawnLength, 180}})
                           .alpha({{0, 1}, {kShamanDespawnLength, 0}})
                           .sprites({{0, stand}})
                           .event(kShamanDespawnLength, ev(gn::kLevelOverEvent))
                           .build();
        // Unseen at alpha 0, the picture is set upright and to full size again here. Despawn
        // leaves it turned by 180 degrees and shrunk, and popIn has no rotation keys to turn it
        // back.
        auto away = ClipBuilder("Hidden", 0.1f).alpha({{0, 0}}).rotationZ({{0, 0}}).scale({{0, kRestScale}}).build();
        // Die and Despawn both end in Hidden, where the shaman waits for the next "Spawn", so the
        // same graph serves one return after another. "Attack" leads out of Idle alone, while Die
        // and Despawn can cut a summoning short before its event.
        return GraphBuilder()
            .trigger("Spawn").trigger("Attack").trigger("Die").trigger(ev(gn::kDespawnTrigger))
            .state("Hidden", away)
            .state("Spawn", popIn("Spawn", stand, kGoblinSpawnLength))
            .state("Idle", idle)
            .state("Attack", summon)
            .state("Die", die)
            .state("Despawn", despawn)
            .fromAnyState("Die").when("Die")
            .fromAnyState("Despawn").when(ev(gn::kDespawnTrigger))
            .transition("Hidden", "Spawn").when("Spawn")
            .transition("Spawn", "Idle").exitTime(1)
            .transition("Idle", "Attack").when("Attack")
            .transition("Attack", "Idle").exitTime(1)
            .transition("Die", "Hidden").exitTime(1)
            .transition("Despawn", "Hidden").exitTime(1)
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> trollGraph() {
    static const auto graph = [] {
        const std::string stand = goblin_art::kTroll, swing = goblin_art::kTrollSwing;
        auto spawn = ClipBuilder("Spawn", kTrollSpawnLength)
                         .scale({{0, {1.2f, 0.6f, 1}}, {0.25f, {0.9f, 1.1f, 1}}, {kTrollSpawnLength, kRestScale}})
                         .alpha({{0, 0}, {0.15f, 1}})
                         .rotationZ({{0, 0}})
                         .color({{0, Color::white()}})
                         .sprites({{0, stand}})
                         .build();
        auto idle = ClipBuilder("Idle", 1.2f)
                        .loop()
                        .scale({{0, kRestScale}, {0.6f, {1.04f, 0.96f, 1}}, {1.2f, kRestScale}})
                        .sprites({{0, stand}})
                        .build();
        // Leans back, then swings through to the other side by 0.6 of the lean: 12 degrees at 0.35
        // s becomes -7.2 at the hit at 0.5 s. A negative lean gives the mirrored blow.
        auto slash = [&](const char* name, float lean) {
            return ClipBuilder(name, kTrollSlashLength)
                .rotationZ({{0, 0}, {0.35f, lean}, {kTrollHitTime, -lean * 0.6f}, {kTrollSlashLength, 0}})
                .scale({{0, kRestScale}, {0.35f, {0.95f, 1.08f, 1}}, {kTrollHitTime, {1.1f, 0.92f, 1}}, {kTrollSlashLength, kRestScale}})
                .sprites({{0, stand}, {0.35f, swing}, {kTrollSlashLength - 0.1f, stand}})
                .event(kTrollHitTime, "Attack")
                .build();
        };
        // Flattens to a fifth of its height but stays opaque until 0.7 s, so the collapse is seen
        // before the fade. The closing event comes at 1.0 s, once nothing shows.
        auto die = ClipBuilder("Die", kTrollDieLength)
                       .color({{0, kHurtRed}, {0.15f, Color::white()}, {0.3f, kHurtRed}, {0.45f, Color::white()}},
                              eng::Interpolation::Stepped)
                       .rotationZ({{0, 0}, {kTrollDieLength, 25}})
                       .scale({{0, kRestScale}, {kTrollDieLength, {1.2f, 0.2f, 1}}})
                       .alpha({{0, 1}, {0.7f, 1}, {kTrollDieLength, 0}})
                       .sprites({{0, stand}})
                       .event(kTrollDieLength, ev(gn::kDieEvent))
                       .build();
        // There is no Hidden state: the troll starts by stomping in. The attack type begins at 1,
        // which is below 1.5 and gives Slash 1; 2 gives Slash 2. Exactly 1.5 would match neither
        // and leave it in Idle.
        return GraphBuilder()
            .trigger("Attack").trigger("Die").number(ev(gn::kAttackTypeFloat), 1)
            .state("Spawn", spawn)
            .state("Idle", idle)
            .state("Slash 1", slash("Slash 1", 12))
            .state("Slash 2", slash("Slash 2", -12))
            .state("Die", die)
            .fromAnyState("Die").when("Die")
            .transition("Spawn", "Idle").exitTime(1)
            .transition("Idle", "Slash 1").when("Attack").whenLess(ev(gn::kAttackTypeFloat), 1.5f)
            .transition("Idle", "Slash 2").when("Attack").whenGreater(ev(gn::kAttackTypeFloat), 1.5f)
            .transition("Slash 1", "Idle").exitTime(1)
            .transition("Slash 2", "Idle").exitTime(1)
            .build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> slashGraph() {
    static const auto graph = [] {
        // Only scale and colour are keyed, so the shimmer leaves the flight and the picture to the
        // shot itself.
        auto fly = ClipBuilder("Slash", 0.24f)
                       .loop()
                       .scale({{0, kRestScale}, {0.12f, {1.08f, 0.94f, 1}}, {0.24f, kRestScale}})
                       .color({{0, Color::white()}, {0.12f, {0.85f, 1, 0.8f, 1}}, {0.24f, Color::white()}})
                       .build();
        return GraphBuilder().state("Slash", fly).build();
    }();
    return graph;
}

std::shared_ptr<const eng::AnimationGraph> moneyBagGraph() {
    static const auto graph = [] {
        // Height is keyed around 0, so the bag's place must be set on a parent, as shamanHolder
        // does with its "Money Bag" object.
        auto bob = ClipBuilder("Bob", 1.2f)
                       .loop()
                       .positionY({{0, 0}, {0.6f, 0.1f}, {1.2f, 0}})
                       .rotationZ({{0, -6}, {0.6f, 6}, {1.2f, -6}})
                       .build();
        return GraphBuilder().state("Bob", bob).build();
    }();
    return graph;
}

}  // namespace content::dungeon
