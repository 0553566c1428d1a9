/*
 * Builds the clips and state graphs that animate the pieces of both mage fights. Triggers set by
 * game code move a graph out of its waiting or looping states, exit times carry it through the
 * one-shot clips, and clip events tell game code when to act, such as the moment a hand passes
 * through a portal. Each graph is made on first use, kept in a static and handed out as the same
 * const pointer, so objects that share one must keep their own progress elsewhere. Several graphs
 * end in a state with no way out and so run through once.
 */
#include "content/levels/final_battle/final_battle_animation.hpp"

#include "content/common/animation_kit.hpp"
#include "game/bosses/blue_mage/names.hpp"
#include "game/bosses/shadow_mage/names.hpp"

namespace content::final_battle {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
namespace bn = game::blue_mage_names;
namespace sn = game::shadow_mage_names;

// The name constants are string views, which do not turn into std::string on their own, so they
// are converted here for the builders.
std::string s(std::string_view v) { return std::string(v); }

// A shut portal is hidden by its alpha of 0, not by this scale, which is only the size that
// opening starts from and closing ends on.
const eng::Vec3 kShut{0.05f, 0.05f, 1};

}  // namespace

// One trigger serves both ways: the first "Spawn" opens the portal, the next one closes it. Both
// clips also raise the same event, at 0.45 s while opening and 0.15 s while closing, so the
// receiver has to know for itself whether the hand is coming or going.
std::shared_ptr<const eng::AnimationGraph> bluePortalGraph() {
    static const auto graph = [] {
        auto closed = ClipBuilder("PortalClosed", 1).scale({{0, kShut}}).alpha({{0, 0}}).build();
        // A ring swirls open; the hand reaches through once it is wide enough.
        auto opening = ClipBuilder("PortalOpen", kPortalOpenSeconds)
                           .scale({{0, kShut}, {0.45f, {1.12f, 1.12f, 1}}, {kPortalOpenSeconds, kRestScale}})
                           .alpha({{0, 0}, {0.2f, 1}})
                           .rotationZ({{0, -90}, {kPortalOpenSeconds, 0}})
                           .event(kPortalHandAt, s(bn::kSpawnDespawnHandTimeEvent))
                           .build();
        // Starts on the pose Opening ends with, 0 degrees at rest scale, and returns to it at 2.4
        // s, so neither the change of state nor the loop shows a jump. Change those keys together.
        auto open = ClipBuilder("PortalSwirl", 2.4f)
                        .loop()
                        .rotationZ({{0, 0}, {1.2f, 8}, {2.4f, 0}})
                        .scale({{0, kRestScale}, {1.2f, {1.05f, 0.96f, 1}}, {2.4f, kRestScale}})
                        .build();
        // The hand goes back just after the ring's last swell at 0.12 s. Alpha holds at 1 until
        // 0.4 s, so the portal is still wide and solid around it.
        auto closing = ClipBuilder("PortalClose", kPortalCloseSeconds)
                           .scale({{0, kRestScale}, {0.12f, {1.1f, 1.1f, 1}}, {kPortalCloseSeconds, kShut}})
                           .alpha({{0, 1}, {0.4f, 1}, {kPortalCloseSeconds, 0}})
                           .event(kPortalHandBackAt, s(bn::kSpawnDespawnHandTimeEvent))
                           .build();
        return GraphBuilder()
            .trigger(s(bn::kSpawnTrigger))
            .state("Closed", closed)
            .state("Opening", opening)
            .state("Open", open)
            .state("Closing", closing)
            .state("Gone", closed)  // no way out: the mage sets "Spawn" every frame of its end
            .transition("Closed", "Opening").when(s(bn::kSpawnTrigger))
            .transition("Opening", "Open").exitTime(1)
            .transition("Open", "Closing").when(s(bn::kSpawnTrigger))
            .transition("Closing", "Gone").exitTime(1)
            .build();
    }();
    return graph;
}

// The two variants differ only in the event at the end of Throw. Both are built on the first call,
// whichever is asked for.
std::shared_ptr<const eng::AnimationGraph> blueHandGraph(bool drifting) {
    auto build = [](bool withNewHeight) {
        auto idle = ClipBuilder("HandHover", 1.6f)
                        .loop()
                        .rotationZ({{0, -4}, {0.8f, 4}, {1.6f, -4}})
                        .build();
        // Draws back, then flicks forward as the missile leaves (0.5 s after the trigger).
        auto attackClip = ClipBuilder("HandThrow", 0.7f)
                              .rotationZ({{0, 0}, {0.35f, -18}, {0.5f, 14}, {0.7f, 0}})
                              .scale({{0, kRestScale}, {0.35f, {0.9f, 1.1f, 1}}, {0.5f, {1.15f, 0.9f, 1}}, {0.7f, kRestScale}})
                              .color({{0, Color::white()}, {0.45f, {0.75f, 0.9f, 1, 1}}, {0.7f, Color::white()}});
        // Added while the clip is still a builder, before build() below. At 0.7 s the hand is back
        // in its rest pose, 0.2 s after the missile left, so the change of height does not disturb
        // the throw.
        if (withNewHeight) attackClip.event(0.7f, s(bn::kRandomizePosEvent));
        // Throw answers no trigger and returns to Hover by its exit time, so a throw is not cut
        // short by another.
        return GraphBuilder()
            .trigger(s(bn::kAttackTrigger))
            .state("Hover", idle)
            .state("Throw", attackClip.build())
            .transition("Hover", "Throw").when(s(bn::kAttackTrigger))
            .transition("Throw", "Hover").exitTime(1)
            .build();
    };
    static const auto drift = build(true);
    static const auto follow = build(false);
    return drifting ? drift : follow;
}

// The head goes from Waiting through a 5 s Transform into Hover, and stays there until death.
// Alpha is full after 0.4 s of Transform, so the slow forming is the work of dissolve, which runs
// to 4.2 s; the last 0.8 s let the swollen head settle to its rest size.
std::shared_ptr<const eng::AnimationGraph> shadowMageGraph() {
    static const auto graph = [] {
        // Before the first phase ends the head is there but unseen, and wholly dissolved.
        auto waiting = ClipBuilder("ShadowWaiting", 1).alpha({{0, 0}}).dissolve({{0, 1}}).build();
        // Gathers out of the dark: the body forms cell by cell, swelling and flickering.
        auto transform = ClipBuilder("ShadowTransform", 5)
                             .alpha({{0, 0}, {0.4f, 1}})
                             .dissolve({{0, 1}, {4.2f, 0}})
                             .scale({{0, {0.6f, 0.6f, 1}}, {4.2f, {1.08f, 1.08f, 1}}, {5, kRestScale}})
                             .color({{0, {0.6f, 0.4f, 1, 1}}, {4.5f, {1, 0.85f, 1, 1}}, {5, Color::white()}})
                             .build();
        auto hover = ClipBuilder("ShadowHover", 2)
                         .loop()
                         .scale({{0, kRestScale}, {1, {1.04f, 0.97f, 1}}, {2, kRestScale}})
                         .rotationZ({{0, -3}, {1, 3}, {2, -3}})
                         .build();
        // Shudders, flashes and whitens; the screen follows it into white.
        auto death = ClipBuilder("ShadowDeath", 3)
                         .rotationZ({{0, 0}, {0.15f, 8}, {0.3f, -8}, {0.45f, 6}, {0.6f, -6}, {0.9f, 0}})
                         .color({{0, {1, 0.5f, 0.9f, 1}}, {0.6f, Color::white()}, {1.2f, {1, 1, 1, 1}}})
                         .dissolve({{0, 0}, {0.6f, 0}, {3, 0.85f}})
                         .scale({{0, kRestScale}, {3, {1.3f, 1.3f, 1}}})
                         .event(kDeathFadeAt, s(sn::kFadeToWhiteEvent))
                         .build();
        // Death can be entered from any state, so a mage that dies during Transform does not
        // finish forming first. Its clip stops at a dissolve of 0.85, short of gone; the fade to
        // white, called for at 0.6 s of 3, has the remaining 2.4 s to cover what is left.
        return GraphBuilder()
            .trigger(s(sn::kTransformTrigger))
            .trigger(s(sn::kDeathTrigger))
            .state("Waiting", waiting)
            .state("Transform", transform)
            .state("Hover", hover)
            .state("Death", death)  // no way out: "Death" is set every frame the mage has no health
            .fromAnyState("Death").when(s(sn::kDeathTrigger))
            .transition("Waiting", "Transform").when(s(sn::kTransformTrigger))
            .transition("Transform", "Hover").exitTime(1)
            .build();
    }();
    return graph;
}

// Needs no trigger to begin: Charge is the first state. Only the height is scaled, so the beam
// keeps its full length throughout. With art 1.3 units high, the warning line grows from 0.065 to
// about 0.16, then jumps to full height in the last 0.15 s.
std::shared_ptr<const eng::AnimationGraph> laserGraph() {
    static const auto graph = [] {
        // The beam comes as a thin line across the screen for two seconds before it swells to full width,
        // so a bunny in its way has time to leave it; it flickers at full width while it burns, then
        // narrows to a hairline in half a second and fades.
        auto charge = ClipBuilder("LaserCharge", 2.0f)
                          .scale({{0, {1, 0.05f, 1}}, {1.85f, {1, 0.12f, 1}}, {2.0f, kRestScale}})
                          .alpha({{0, 0.5f}, {1.85f, 0.7f}, {2.0f, 0.95f}})
                          .build();
        auto beam = ClipBuilder("LaserBeam", 0.24f)
                        .loop()
                        .scale({{0, kRestScale}, {0.12f, {1, 1.15f, 1}}, {0.24f, kRestScale}})
                        .alpha({{0, 0.95f}, {0.12f, 0.8f}, {0.24f, 0.95f}})
                        .build();
        // The narrowing ends at 0.5 s but the fade runs on to 1.5 s, so a hairline of 0.026 units
        // lingers for the last second.
        auto closing = ClipBuilder("LaserClose", 1.5f)
                           .scale({{0, kRestScale}, {0.5f, {1, 0.02f, 1}}})
                           .alpha({{0, 0.9f}, {1.5f, 0}})
                           .build();
        auto off = ClipBuilder("LaserOff", 1).alpha({{0, 0}}).build();
        // The end trigger is heard only in Beam, so the warning in Charge runs its full two
        // seconds. Off has no way out: another shot needs the graph started afresh.
        return GraphBuilder()
            .trigger(s(sn::kEndLoopTrigger))
            .state("Charge", charge)
            .state("Beam", beam)
            .state("Closing", closing)
            .state("Off", off)
            .transition("Charge", "Beam").exitTime(1)
            .transition("Beam", "Closing").when(s(sn::kEndLoopTrigger))
            .transition("Closing", "Off").exitTime(1)
            .build();
    }();
    return graph;
}

// A closed cycle that can repeat: Up, Break, Down, Restore and Up again. Breaking is heard only in
// Up and restoring only in Down, so neither 0.6 s clip is interrupted by the other's trigger.
std::shared_ptr<const eng::AnimationGraph> shieldGraph() {
    static const auto graph = [] {
        auto up = ClipBuilder("ShieldUp", 1.8f)
                      .loop()
                      .scale({{0, kRestScale}, {0.9f, {1.04f, 1.04f, 1}}, {1.8f, kRestScale}})
                      .alpha({{0, 0.85f}, {0.9f, 0.65f}, {1.8f, 0.85f}})
                      .build();
        // Cracks open: a flash, a burst outward, gone.
        auto breaking = ClipBuilder("ShieldBreak", 0.6f)
                            .scale({{0, kRestScale}, {0.1f, {0.92f, 0.92f, 1}}, {0.6f, {1.5f, 1.5f, 1}}})
                            .color({{0, Color::white()}, {0.1f, {1, 0.6f, 1, 1}}, {0.6f, {1, 1, 1, 0}}})
                            .dissolve({{0, 0}, {0.6f, 0.9f}})
                            .build();
        auto broken = ClipBuilder("ShieldDown", 1).alpha({{0, 0}}).build();
        // The single dissolve key undoes the 0.9 that Break leaves behind; without it the shield
        // could come back full of holes. The colour's alpha ends at 0.85, the value Up begins
        // with, so the handover does not flicker.
        auto restore = ClipBuilder("ShieldRestore", 0.6f)
                           .scale({{0, {0.5f, 0.5f, 1}}, {0.45f, {1.1f, 1.1f, 1}}, {0.6f, kRestScale}})
                           .color({{0, {1, 1, 1, 0}}, {0.3f, {1, 1, 1, 0.9f}}, {0.6f, {1, 1, 1, 0.85f}}})
                           .dissolve({{0, 0}})
                           .build();
        return GraphBuilder()
            .trigger(s(sn::kBreakTrigger))
            .trigger(s(sn::kRestoreTrigger))
            .state("Up", up)
            .state("Break", breaking)
            .state("Down", broken)
            .state("Restore", restore)
            .transition("Up", "Break").when(s(sn::kBreakTrigger))
            .transition("Break", "Down").exitTime(1)
            .transition("Down", "Restore").when(s(sn::kRestoreTrigger))
            .transition("Restore", "Up").exitTime(1)
            .build();
    }();
    return graph;
}

// Throw raises no event, so the graph gives game code no sign of when the shot should leave;
// changing these key times moves only the picture.
std::shared_ptr<const eng::AnimationGraph> shadowHandGraph() {
    static const auto graph = [] {
        auto idle = ClipBuilder("ShadowHandHover", 1.2f).loop().rotationZ({{0, -5}, {0.6f, 5}, {1.2f, -5}}).build();
        auto attack = ClipBuilder("ShadowHandThrow", 0.6f)
                          .scale({{0, kRestScale}, {0.3f, {0.85f, 1.15f, 1}}, {0.45f, {1.2f, 0.9f, 1}}, {0.6f, kRestScale}})
                          .color({{0, Color::white()}, {0.4f, {1, 0.6f, 1, 1}}, {0.6f, Color::white()}})
                          .build();
        return GraphBuilder()
            .trigger(s(sn::kAttackTrigger))
            .state("Hover", idle)
            .state("Throw", attack)
            .transition("Hover", "Throw").when(s(sn::kAttackTrigger))
            .transition("Throw", "Hover").exitTime(1)
            .build();
    }();
    return graph;
}

// Opens and shuts within one clip, so the portal does not stay open while the hand is out. The
// clip plays twice, on the first "Spawn" and on the second, and each time raises the hand event at
// 0.4 s, halfway through and at its widest.
std::shared_ptr<const eng::AnimationGraph> shadowHandPortalGraph() {
    static const auto graph = [] {
        auto shut = ClipBuilder("ShadowPortalShut", 1).scale({{0, kShut}}).alpha({{0, 0}}).build();
        // Opens, lets the hand through at its widest, and shuts behind it.
        auto pass = ClipBuilder("ShadowPortalPass", kShadowPortalSeconds)
                        .scale({{0, kShut}, {kShadowPortalHandAt, {1.1f, 1.1f, 1}}, {kShadowPortalSeconds, kShut}})
                        .alpha({{0, 0}, {0.15f, 1}, {0.65f, 1}, {kShadowPortalSeconds, 0}})
                        .rotationZ({{0, 0}, {kShadowPortalSeconds, 120}})
                        .event(kShadowPortalHandAt, s(sn::kSpawnDespawnHandTimeEvent))
                        .build();
        // Shut, Held and Gone show the same hidden clip but are separate states because they count
        // the passes: Shut waits for the first trigger, Held for the second, and Gone for none.
        // The 120 degrees left by a pass fall back unseen, since alpha is 0 by then.
        return GraphBuilder()
            .trigger(s(sn::kSpawnTrigger))
            .state("Shut", shut)
            .state("In", pass)
            .state("Held", shut)
            .state("Out", pass)
            .state("Gone", shut)
            .transition("Shut", "In").when(s(sn::kSpawnTrigger))
            .transition("In", "Held").exitTime(1)
            .transition("Held", "Out").when(s(sn::kSpawnTrigger))
            .transition("Out", "Gone").exitTime(1)
            .build();
    }();
    return graph;
}

// Glow turns a full 360 degrees per loop, so its end meets its start. Taken has no way out, so a
// token can be taken once in each run of the graph.
std::shared_ptr<const eng::AnimationGraph> tokenGraph() {
    static const auto graph = [] {
        auto glow = ClipBuilder("TokenGlow", 1.2f)
                        .loop()
                        .scale({{0, kRestScale}, {0.6f, {1.12f, 1.12f, 1}}, {1.2f, kRestScale}})
                        .rotationZ({{0, 0}, {1.2f, 360}})
                        .build();
        // Swells to 1.6 at 0.15 s, then shrinks while it fades. It ends at a fifth of its size, so
        // it is the alpha of 0 that finally hides it.
        auto taken = ClipBuilder("TokenTaken", 0.5f)
                         .scale({{0, kRestScale}, {0.15f, {1.6f, 1.6f, 1}}, {0.5f, {0.2f, 0.2f, 1}}})
                         .alpha({{0, 1}, {0.5f, 0}})
                         .build();
        // This trigger is a plain literal, not a shared constant: the code that sets it must spell
        // it the same way, exclamation mark included.
        return GraphBuilder()
            .trigger("Activate!")
            .state("Glow", glow)
            .state("Taken", taken)
            .transition("Glow", "Taken").when("Activate!")
            .build();
    }();
    return graph;
}

}  // namespace content::final_battle
