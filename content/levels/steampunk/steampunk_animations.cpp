/*
 * Builds the animation graphs for the level's enemies, the griffin and its attacks. Clips move
 * scale, colour, alpha and pictures, and also carry the timing of play: at set moments they raise
 * named events, while game code steers the graphs by setting triggers. Apart from the silence
 * field's, each graph is built on the first call and then shared by every later caller, so nothing
 * specific to one object may go into it.
 */
#include "content/levels/steampunk/steampunk_animations.hpp"

#include "content/common/animation_kit.hpp"
#include "content/common/enemy_graphs.hpp"
#include "content/levels/steampunk/steampunk_art.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/griffin/griffin_states.hpp"
#include "game/bosses/griffin/names.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/enemies/clockwork/names.hpp"
#include "game/enemies/mage_eyes/names.hpp"
#include "game/enemies/slimes/names.hpp"

namespace content::steampunk {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
namespace bn = game::boss_names;
namespace cn = game::clockwork_names;
namespace gn = game::griffin_names;
namespace mn = game::mage_eye_names;
namespace sn = game::slime_names;

// Shrinks to a twentieth in x and y. The clips that end on it reach alpha 0 at the same key, so
// the leftover speck is not seen.
const eng::Vec3 kTiny{0.05f, 0.05f, 1};

// What sets one life-cycle enemy apart from another. Only `spawnEvent` is tested for null, so the
// other four must be given.
struct LifeCycleLook {
    const char* rest;
    const char* attack;
    const char* shotEvent;
    const char* spawnEvent;  // a sound the spawn clip plays, or none
    const char* deathEvent;  // the death clip's first call
};

// The slime and the rabbit move alike and differ in their pictures and their clips' calls.
std::shared_ptr<const eng::AnimationGraph> lifeCycle(const LifeCycleLook& look, bool squashy) {
    // How far the body departs from its rest shape: the spawn overshoot is 1.18 by 0.82 for the
    // slime and 1.06 by 0.94 for the rabbit. Idle uses half of it, so the slime breathes to 1.09
    // by 0.91.
    const float squash = squashy ? 0.18f : 0.06f;
    // Kept as a named builder, not built in one chain like the others, so that the optional sound
    // can still be added. It keys colour and alpha afresh because Die ends on red and fully faded.
    ClipBuilder spawn("Spawn", kSpawnLength);
    spawn.scale({{0, {0.2f, 0.1f, 1}}, {kSpawnLength * 0.6f, {1 + squash, 1 - squash, 1}}, {kSpawnLength, kRestScale}})
        .alpha({{0, 0}, {kSpawnLength * 0.3f, 1}})
        .color({{0, Color::white()}})
        .sprites({{0, look.rest}});
    // Falls at the moment the body becomes fully opaque. The rabbit passes null and gets no such
    // event.
    if (look.spawnEvent) spawn.event(kSpawnLength * 0.3f, look.spawnEvent);
    // The countdown to an attack is an event inside this looping clip, so the wait before a shot
    // is set by the clip's timing and not by a timer here.
    auto idle = ClipBuilder("Idle", kIdleLength)
                    .loop()
                    .scale({{0, kRestScale}, {kIdleLength / 2, {1 + squash * 0.5f, 1 - squash * 0.5f, 1}}, {kIdleLength, kRestScale}})
                    .color({{0, Color::white()}})
                    .alpha({{0, 1}})
                    .sprites({{0, look.rest}})
                    .event(kCountdownStart, "AttackTime")
                    .build();
    // Winds up, then the shot leaves in a recoil.
    auto attack = ClipBuilder("Attack", kAttackLength)
                      .scale({{0, kRestScale}, {kShotTime - 0.05f, {1 - squash, 1 + squash, 1}},
                              {kShotTime + 0.08f, {1 + squash, 1 - squash, 1}}, {kAttackLength, kRestScale}})
                      .sprites({{0, look.rest}, {kShotTime - 0.15f, look.attack}, {kShotTime + 0.2f, look.rest}})
                      .event(kShotTime, look.shotEvent)
                      .event(kWearTime, "Attack")
                      .build();
    // Stepped keys switch the colour without blending: red up to 0.1, white up to 0.2, red from
    // then on. The body stays opaque for the first half and fades in the second. The death event
    // comes at the very start and "Over" only at the end, so whatever must wait for the fade
    // belongs on "Over".
    auto die = ClipBuilder("Die", kDieLength)
                   .color({{0, kHurtRed}, {0.1f, Color::white()}, {0.2f, kHurtRed}}, eng::Interpolation::Stepped)
                   .scale({{0, kRestScale}, {kDieLength * 0.3f, {1.2f, 0.8f, 1}}, {kDieLength, {0.3f, 0.1f, 1}}})
                   .alpha({{0, 1}, {kDieLength * 0.5f, 1}, {kDieLength, 0}})
                   .sprites({{0, look.rest}})
                   .event(0, look.deathEvent)
                   .event(kDieLength, "Over")
                   .build();
    // The clips are told apart by position: hidden, spawn, idle, attack, die. Swapping two would
    // still compile and play the wrong one.
    return lifeCycleGraph({hiddenClip(look.rest), spawn.build(), idle, attack, die});
}

}  // namespace

// The event names are passed on exactly as spelled here, capitals included, so a change of
// spelling must be made at the receiving end too.
std::shared_ptr<const eng::AnimationGraph> slimeGraph() {
    static const auto graph = lifeCycle({art::kSlime.path, art::kSlimeSpit.path, "SlimeBall", "PLaySpawnSound",
                                         "PLayDeathSound"},
                                        true);
    return graph;
}

// Uses the stiffer squash and no spawn sound. Its "Despawned" is raised as the death clip starts,
// while the body is still in full view.
std::shared_ptr<const eng::AnimationGraph> rabbitGraph() {
    static const auto graph =
        lifeCycle({art::kRabbit.path, art::kRabbitFire.path, "EnergyBall", nullptr, "Despawned"}, false);
    return graph;
}

// The bomb walks until the trigger, then turns into its own explosion: the second state swaps the
// picture for the blast on the same object. Nothing leads out of Explode, so its closing event is
// the graph's last word.
std::shared_ptr<const eng::AnimationGraph> bombGraph() {
    static const auto graph = [] {
        // Waddles on its little legs, the fuse flashing faster than a heartbeat.
        auto walk = ClipBuilder("Walk", 0.5f)
                        .loop()
                        .rotationZ({{0, -6}, {0.25f, 6}, {0.5f, -6}})
                        .scale({{0, kRestScale}})
                        .alpha({{0, 1}})
                        .sprites({{0, art::kBomb.path}, {0.2f, art::kBombLit.path}, {0.35f, art::kBomb.path}})
                        .build();
        // The rotation is keyed to 0 because the walk may be cut off at a tilt of up to 6 degrees,
        // which would leave the blast crooked. The blast swells quickly to 1.15 by 0.15, creeps on
        // to 1.3, and begins to fade at 0.3, so kBlastLength must stay above that.
        auto blast = ClipBuilder("Explode", kBlastLength)
                         .rotationZ({{0, 0}})
                         .scale({{0, {0.5f, 0.5f, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {kBlastLength, {1.3f, 1.3f, 1}}})
                         .alpha({{0, 1}, {0.3f, 1}, {kBlastLength, 0}})
                         .sprites({{0, art::kBlast.path}})
                         .event(0, ev(cn::kBlastSoundEvent))
                         .event(kBlastLength, ev(cn::kOverEvent))
                         .build();
        return GraphBuilder()
            .trigger(ev(cn::kExplodeTrigger))
            .state("Walk", walk)
            .state("Explode", blast)
            .transition("Walk", "Explode").when(ev(cn::kExplodeTrigger))
            .build();
    }();
    return graph;
}

// Neither clip keys a picture, so the object keeps whatever its renderer already shows and one
// graph can serve eyes that look different.
std::shared_ptr<const eng::AnimationGraph> mageEyeGraph() {
    static const auto graph = [] {
        auto float_ = ClipBuilder("Float", 1.2f)
                          .loop()
                          .scale({{0, kRestScale}, {0.6f, {1.05f, 0.95f, 1}}, {1.2f, kRestScale}})
                          .alpha({{0, 1}})
                          .build();
        // Swells for a moment before it shrinks away. It raises no event at the end, so code that
        // removes the eye cannot wait for one from this clip and has to allow for its length of 1.
        auto despawn = ClipBuilder("Despawn", 1.0f)
                           .scale({{0, kRestScale}, {0.2f, {1.15f, 1.15f, 1}}, {1.0f, kTiny}})
                           .alpha({{0, 1}, {1.0f, 0}})
                           .build();
        return GraphBuilder()
            .trigger(ev(mn::kDespawnTrigger))
            .state("Float", float_)
            .state("Despawn", despawn)
            .transition("Float", "Despawn").when(ev(mn::kDespawnTrigger))
            .build();
    }();
    return graph;
}

// The beam's picture is stretched along x: the charge keeps it at 1 to 3 percent of its length,
// and firing sets it to full length at once. The charge leads into the fire by itself, but the
// fire goes on until the trigger comes.
std::shared_ptr<const eng::AnimationGraph> eyeBeamGraph() {
    static const auto graph = [] {
        // A bead of light at the eye first; the beam only reaches across once it has glowed.
        auto charge = ClipBuilder("Charge", kBeamChargeLength)
                          .scale({{0, {0.01f, 0.4f, 1}}, {kBeamChargeLength, {0.03f, 1.1f, 1}}})
                          .alpha({{0, 0.5f}, {kBeamChargeLength, 1}})
                          .build();
        // Only the thickness pulses, between 1 and 0.85; the length stays at 1 so that the beam's
        // reach does not waver. The particle event sits at the start of the loop.
        auto fire = ClipBuilder("Fire", 0.3f)
                        .loop()
                        .scale({{0, {1, 1, 1}}, {0.15f, {1, 0.85f, 1}}, {0.3f, {1, 1, 1}}})
                        .alpha({{0, 1}})
                        .event(0, ev(mn::kPlayParticlesEvent))
                        .build();
        // Thins the beam while leaving its length alone: down to 15 percent of its thickness in
        // the first 40 percent of the clip, then slowly to 2 percent as it fades out.
        auto fade = ClipBuilder("Fade", kBeamFadeLength)
                        .scale({{0, kRestScale}, {kBeamFadeLength * 0.4f, {1, 0.15f, 1}}, {kBeamFadeLength, {1, 0.02f, 1}}})
                        .alpha({{0, 1}, {kBeamFadeLength, 0}})
                        .build();
        // Fade can be entered from both earlier states, so an eye that goes away during the charge
        // never gets to fire. Without the third transition the trigger would have no effect until
        // the beam was burning.
        return GraphBuilder()
            .trigger(ev(mn::kDespawnTrigger))
            .state("Charge", charge)
            .state("Fire", fire)
            .state("Fade", fade)
            .transition("Charge", "Fire").exitTime(1)
            .transition("Fire", "Fade").when(ev(mn::kDespawnTrigger))
            .transition("Charge", "Fade").when(ev(mn::kDespawnTrigger))
            .build();
    }();
    return graph;
}

// Works as the mage eye's graph does and answers to the same trigger, but rocks 5 degrees to each
// side instead of breathing.
std::shared_ptr<const eng::AnimationGraph> mageHandGraph() {
    static const auto graph = [] {
        auto hover = ClipBuilder("Hover", 1.4f)
                         .loop()
                         .rotationZ({{0, -5}, {0.7f, 5}, {1.4f, -5}})
                         .scale({{0, kRestScale}})
                         .alpha({{0, 1}})
                         .build();
        // Only shrinks to 0.3, unlike the eye, so it is the alpha that makes the hand vanish.
        // Rotation is not keyed here.
        auto despawn = ClipBuilder("Despawn", 1.0f)
                           .scale({{0, kRestScale}, {1.0f, {0.3f, 0.3f, 1}}})
                           .alpha({{0, 1}, {1.0f, 0}})
                           .build();
        return GraphBuilder()
            .trigger(ev(mn::kDespawnTrigger))
            .state("Hover", hover)
            .state("Despawn", despawn)
            .transition("Hover", "Despawn").when(ev(mn::kDespawnTrigger))
            .build();
    }();
    return graph;
}

// Idle is the hub: each attack starts from it and returns to it when its clip has played through,
// and leaving also starts there. Leave runs back into Spawn, which is how a living griffin goes
// away and comes back. The hit area is switched off as Leave starts and on again at 0.7 of the
// next Spawn, so it cannot be hit in between. Spawn keys scale, alpha and colour from the
// beginning because Leave ends tiny, transparent and tinted blue.
std::shared_ptr<const eng::AnimationGraph> griffinGraph() {
    static const auto graph = [] {
        // The casting picture is shown from the start of each attack and must outlast its last
        // event: the fan's three shots leave at 0.45, 0.6 and 0.75, and the resting picture
        // returns at 0.9. Move a shot later and this key, and perhaps the clip's length, must move
        // with it.
        const char* rest = art::kGriffin.path;
        const char* cast = art::kGriffinCast.path;
        // Swoops in out of a portal's glow; hittable once it has landed in its place.
        auto spawn = ClipBuilder("Spawn", kGriffinSpawnLength)
                         .scale({{0, {0.1f, 0.1f, 1}}, {0.6f, {1.08f, 1.08f, 1}}, {kGriffinSpawnLength, kRestScale}})
                         .alpha({{0, 0}, {0.4f, 1}})
                         .color({{0, Color::white()}})
                         .sprites({{0, rest}})
                         .event(0.5f, ev(gn::kSpawnEvent))
                         .event(0.7f, ev(bn::kActivateColliderEvent))
                         .build();
        // Its wings beat slowly while it hangs in the air.
        auto idle = ClipBuilder("Idle", 1.2f)
                        .loop()
                        .scale({{0, kRestScale}, {0.6f, {1.03f, 0.96f, 1}}, {1.2f, kRestScale}})
                        .color({{0, Color::white()}})
                        .alpha({{0, 1}})
                        .sprites({{0, rest}})
                        .build();
        // Rears back with its beak glowing, then the laser leaves.
        auto ray = ClipBuilder("Ray", kGriffinRayLength)
                       .scale({{0, kRestScale}, {kGriffinRayTime, {0.92f, 1.06f, 1}}, {kGriffinRayTime + 0.1f, {1.06f, 0.96f, 1}},
                               {kGriffinRayLength, kRestScale}})
                       .color({{0, Color::white()}, {kGriffinRayTime, {1, 0.7f, 0.55f, 1}}, {kGriffinRayLength, Color::white()}})
                       .sprites({{0, cast}, {kGriffinRayLength - 0.2f, rest}})
                       .event(kGriffinRayTime, ev(gn::kRayAttackEvent))
                       .build();
        // Three balls from its chest, a beat apart, low to high.
        auto fan = ClipBuilder("Hand", kGriffinFanLength)
                       .scale({{0, kRestScale}, {0.3f, {0.95f, 1.05f, 1}}, {0.45f, {1.05f, 0.95f, 1}}, {kGriffinFanLength, kRestScale}})
                       .sprites({{0, cast}, {0.9f, rest}})
                       .event(0.45f, ev(gn::kShootOneEvent))
                       .event(0.6f, ev(gn::kShootTwoEvent))
                       .event(0.75f, ev(gn::kShootThreeEvent))
                       .build();
        // Size, violet tint and event all meet at 0.4, so the fields appear at the height of the
        // gesture. Move the three together.
        auto silence = ClipBuilder("Silence", kGriffinSilenceLength)
                           .scale({{0, kRestScale}, {0.4f, {1.1f, 1.1f, 1}}, {kGriffinSilenceLength, kRestScale}})
                           .color({{0, Color::white()}, {0.4f, {0.75f, 0.6f, 1, 1}}, {kGriffinSilenceLength, Color::white()}})
                           .sprites({{0, cast}, {0.8f, rest}})
                           .event(0.4f, ev(gn::kSilenceEvent))
                           .build();
        // Dives back into the portal's glow; dead, it does not come out again.
        auto leave = ClipBuilder("Leave", kGriffinLeaveLength)
                         .scale({{0, kRestScale}, {0.2f, {1.08f, 1.08f, 1}}, {kGriffinLeaveLength, kTiny}})
                         .color({{0, Color::white()}, {kGriffinLeaveLength, {0.6f, 0.9f, 1, 1}}})
                         .alpha({{0, 1}, {kGriffinLeaveLength, 0}})
                         .sprites({{0, rest}})
                         .event(0, ev(bn::kDeactivateColliderEvent))
                         .event(kGriffinLeaveLength, ev(gn::kDeathEvent))
                         .build();
        // The attack and despawn triggers are tested only in Idle. An attack under way is
        // therefore never cut short by another one or by a despawn; its clip plays out first, with
        // its events.
        return GraphBuilder()
            .trigger(ev(gn::kRayAttackTrigger)).trigger(ev(gn::kHandAttackTrigger)).trigger(ev(gn::kSilenceTrigger))
            .trigger(ev(bn::kDespawnTrigger)).boolean(ev(bn::kHasAttackedOnce))
            .state("Spawn", spawn).behaviour<game::GriffinSpawn>()
            .state("Idle", idle).behaviour<game::GriffinIdle>()
            .state("Ray", ray)
            .state("Hand", fan)
            .state("Silence", silence)
            .state("Leave", leave)
            .transition("Spawn", "Idle").exitTime(1)
            .transition("Idle", "Leave").when(ev(bn::kDespawnTrigger))
            .transition("Idle", "Ray").when(ev(gn::kRayAttackTrigger))
            .transition("Idle", "Hand").when(ev(gn::kHandAttackTrigger))
            .transition("Idle", "Silence").when(ev(gn::kSilenceTrigger))
            .transition("Ray", "Idle").exitTime(1)
            .transition("Hand", "Idle").exitTime(1)
            .transition("Silence", "Idle").exitTime(1)
            .transition("Leave", "Spawn").exitTime(1)
            .build();
    }();
    return graph;
}

// Plays once each time the laser is switched on. It reaches full length within 0.12, holds, and
// spends the last 0.3 thinning out, so kLaserLength must be more than 0.42 to keep the keys in
// order. The closing event has the wyrm's name because the laser object carries
// game::WyrmFireBreath.
std::shared_ptr<const eng::AnimationGraph> griffinLaserGraph() {
    static const auto graph = [] {
        // Shoots out of the beak across the screen, burns, and thins away; its end switches it off.
        auto beam = ClipBuilder("Beam", kLaserLength)
                        .scale({{0, {0.04f, 0.6f, 1}}, {0.12f, {1, 1, 1}}, {kLaserLength - 0.3f, {1, 1, 1}},
                                {kLaserLength, {1, 0.1f, 1}}})
                        .alpha({{0, 1}, {kLaserLength - 0.3f, 1}, {kLaserLength, 0}})
                        .event(kLaserLength, ev(game::wyrm_names::kDeactivateEvent))
                        .build();
        return GraphBuilder().state("Beam", beam).build();
    }();
    return graph;
}

// Built anew on each call: the resting x is written into the keys, and a shared static graph would
// hold every field at the first caller's place. The griffin passes -8.6, so its fields start
// kSilenceSlide to the right of that and stop on it.
std::shared_ptr<const eng::AnimationGraph> silenceFieldGraph(float restX) {
    // Faint while it slides in from the right, so a bunny in its way sees it coming; it closes in on
    // the lane and holds there, throbbing, until the griffin lets it go.
    auto closeIn = ClipBuilder("Close In", kSilenceCloseInLength)
                       .positionX({{0, restX + kSilenceSlide}, {kSilenceCloseInLength, restX}})
                       .scale({{0, {0.7f, 0.7f, 1}}, {kSilenceCloseInLength, kRestScale}})
                       .alpha({{0, 0.25f}, {kSilenceCloseInLength * 0.8f, 0.5f}, {kSilenceCloseInLength, 0.85f}})
                       .build();
    // Begins at the position, scale and alpha of 0.85 on which the closing in ends, so the change
    // of state does not show. It has no way out, so the field throbs until something outside the
    // graph switches it off.
    auto hold = ClipBuilder("Hold", 1.2f)
                    .loop()
                    .positionX({{0, restX}})
                    .scale({{0, kRestScale}, {0.6f, {1.04f, 1.04f, 1}}, {1.2f, kRestScale}})
                    .alpha({{0, 0.85f}, {0.6f, 0.7f}, {1.2f, 0.85f}})
                    .build();
    return GraphBuilder()
        .state("Close In", closeIn)
        .state("Hold", hold)
        .transition("Close In", "Hold").exitTime(1)
        .build();
}

// A wobble that widens to 1.15 while flattening to 0.88. It keys scale alone, leaving position,
// colour and picture to the shot that uses it.
std::shared_ptr<const eng::AnimationGraph> throbGraph() {
    static const auto graph = [] {
        auto throb = ClipBuilder("Throb", 0.3f)
                         .loop()
                         .scale({{0, kRestScale}, {0.15f, {1.15f, 0.88f, 1}}, {0.3f, kRestScale}})
                         .build();
        return GraphBuilder().state("Throb", throb).build();
    }();
    return graph;
}

}  // namespace content::steampunk
