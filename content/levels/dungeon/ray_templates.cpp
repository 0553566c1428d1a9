/*
 * Builds the beam hazards from child objects, colliders, particles and animation graphs, and
 * registers an upright and a mirrored builder for each kind. Both kinds use the same emitter,
 * whose RayEnemy is given plain pointers to the beam, sparks and charge bar below it. A lone
 * emitter is animated itself, while a carrier animates a rig that holds two. Graphs are built on
 * first use and shared, so nothing belonging to one instance can be kept in them.
 */
#include "content/levels/dungeon/ray_templates.hpp"

#include "content/common/animation_kit.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/dungeon/draw_orders.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/enemies/rays/mover_rays.hpp"
#include "game/enemies/rays/move_forward_ray.hpp"
#include "game/enemies/rays/names.hpp"
#include "game/enemies/rays/ray_enemy.hpp"

#include <string>

namespace content::dungeon {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
using eng::Object;
namespace rn = game::ray_names;

constexpr const char* kEmitterSprite = "sprites/rays/emitter.svg";
constexpr const char* kBeamSprite = "sprites/rays/beam.svg";
constexpr const char* kCarrierSprite = "sprites/rays/carrier.svg";
constexpr const char* kChargeFrame = "sprites/rays/charge_frame.svg";
constexpr const char* kChargeFill = "sprites/rays/charge_fill.svg";
// Same scale as the charge bar's canvas, 1/108 of a unit. The carrier is about 4.44 high, so its
// half of 2.22 covers emitters reaching 1.4 + 0.5 = 1.9 from its centre.
constexpr eng::Vec2 kEmitterSize{108.0f / 108, 108.0f / 108};
constexpr float kBeamLength = 20;  // past the left edge of the screen from anywhere it fires
constexpr eng::Vec2 kCarrierSize{120.0f / 108, 480.0f / 108};

// No transition leaves Stop, so the graph must start over before a beam can fire again. Fire keys
// scale, colour and alpha, which replaces the thin, faint look Stop ends on.
std::shared_ptr<const eng::AnimationGraph> beamGraph() {
    static const auto graph = [] {
        auto fire = ClipBuilder("Fire", 0.2f)
                        .loop()
                        .scale({{0, kRestScale}, {0.1f, {1, 1.25f, 1}}, {0.2f, kRestScale}})
                        .color({{0, Color::white()}, {0.1f, {1, 0.85f, 1, 1}}, {0.2f, Color::white()}})
                        .alpha({{0, 1}})
                        .build();
        auto stop = ClipBuilder("Stop", game::RayEnemy::kStopping)
                        .scale({{0, kRestScale}, {game::RayEnemy::kStopping, {1, 0.1f, 1}}})
                        .alpha({{0, 1}, {game::RayEnemy::kStopping, 0.2f}})
                        .build();
        return GraphBuilder()
            .trigger(ev(rn::kStopRayTrigger))
            .state("Fire", fire)
            .state("Stop", stop)
            .transition("Fire", "Stop").when(ev(rn::kStopRayTrigger))
            .build();
    }();
    return graph;
}

// Moves the rig, not the carrier's root, so 0 is the carrier's own place. The mirrored graph
// differs only in the sign of its tilt.
std::shared_ptr<const eng::AnimationGraph> carrierGraph(bool mirrored) {
    auto make = [](bool down) {
        const float flip = down ? -1.0f : 1.0f;
        auto waiting = ClipBuilder("Waiting", 0.1f).positionX({{0, kCarrierOffstage}}).build();
        // Overshoots to -0.25 at 0.96 s (0.8 of 1.2), then settles. The event sits on the last
        // key, so the beams do not start while the rig still moves.
        auto slideIn = ClipBuilder("In", kCarrierSlideSeconds)
                           .positionX({{0, kCarrierOffstage}, {kCarrierSlideSeconds * 0.8f, -0.25f}, {kCarrierSlideSeconds, 0}})
                           .rotationZ({{0, 0}, {kCarrierSlideSeconds * 0.8f, 4 * flip}, {kCarrierSlideSeconds, 0}})
                           .event(kCarrierSlideSeconds, ev(rn::kStartRaysEvent))
                           .build();
        auto firing = ClipBuilder("Firing", 1).loop().positionX({{0, 0}}).rotationZ({{0, 0}}).build();
        auto slideOut = ClipBuilder("End", kCarrierSlideSeconds)
                            .positionX({{0, 0}, {kCarrierSlideSeconds, kCarrierOffstage}})
                            .build();
        // "End" is heard only in Firing, so a carrier still sliding in finishes that first.
        // Nothing leads out of End: one run gives at most one entrance.
        return GraphBuilder()
            .trigger(ev(rn::kInTrigger)).trigger(ev(rn::kEndTrigger))
            .state("Waiting", waiting)
            .state("In", slideIn)
            .state("Firing", firing)
            .state("End", slideOut)
            .transition("Waiting", "In").when(ev(rn::kInTrigger))
            .transition("In", "Firing").exitTime(1)
            .transition("Firing", "End").when(ev(rn::kEndTrigger))
            .build();
    };
    static const auto up = make(false), down = make(true);
    return mirrored ? down : up;
}

std::shared_ptr<const eng::AnimationGraph> unfoldGraph() {
    static const auto graph = [] {
        auto unfold = ClipBuilder("Unfold", 0.6f)
                          .scale({{0, {0.1f, 0.1f, 1}}, {0.45f, {1.15f, 1.15f, 1}}, {0.6f, kRestScale}})
                          .event(0.6f, ev(rn::kStartRayLoopEvent))
                          .build();
        auto standing = ClipBuilder("Standing", 1).loop().scale({{0, kRestScale}}).build();
        return GraphBuilder().state("Unfold", unfold).state("Standing", standing).transition("Unfold", "Standing").exitTime(1).build();
    }();
    return graph;
}

// The canvas comes to about 1.04 by 0.19 units. Its offset of 0.66 clears the emitter's half
// height of 0.5.
void chargeBar(Object& emitter, game::RayEnemy& ray, bool mirrored) {
    eng::Canvas& canvas = eng::ui::makeWorldCanvas(emitter, "Charge Bar", {112, 20}, 1.0f / 108);
    canvas.gameObject().setLocalPosition({0.1f, mirrored ? 0.66f : -0.66f, 0});
    eng::Slider& bar = eng::ui::makeBar(canvas.gameObject(), "Slider", eng::ui::Place::fill(), kRayChargeMax, 0);
    Object& o = bar.gameObject();
    // Parts are looked up by the names makeBar gives them; a name that does not match is skipped
    // silently and the bar keeps its default look there.
    auto art = [](Object* part, const char* sprite) {
        if (auto* image = part ? part->get<eng::Image>() : nullptr) {
            image->sprite = sprite;
            image->sliceBorder = {};
            image->color = Color::white();
        }
    };
    art(o.findChild("Background"), kChargeFrame);
    if (Object* area = o.findChild("Fill Area")) eng::ui::Place::fill(5).applyTo(*area->get<eng::RectTransform>());
    art(o.findChild("Fill Area/Fill"), kChargeFill);
    ray.ChargeSlider = &bar;
}

// Mirroring flips the body sprite and the bar's side; the beam points left either way.
Object& emitter(Object& parent, const std::string& name, eng::Vec3 at, bool mirrored) {
    Object& root = spriteChild(parent, name, kEmitterSprite, kEmitterSize, at, kEnemyOrder);
    root.get<eng::SpriteRenderer>()->flipY = mirrored;
    auto& ray = root.add<game::RayEnemy>();
    ray.chargeRate = 1;

    // The pivot pins the beam's right end to the emitter, so it reaches leftward and thins toward
    // its middle line. The box is 19.7 long and centred at -9.85, so it covers 0 to -19.7, 0.3
    // short of the drawn tip, and is thinner than the picture (0.42 against 0.6).
    Object& beam = spriteChild(root, "Beam", kBeamSprite, {kBeamLength, 0.6f}, {-0.42f, 0, 0}, kBeamOrder, {1, 0.5f});
    enemyShot(beam);
    triggerBox(beam, {kBeamLength - 0.3f, kBeamThickness}, {-(kBeamLength - 0.3f) / 2, 0});
    beam.add<eng::Animator>().graph = beamGraph();
    beam.setActive(false);
    ray.Ray = &beam;

    // A sibling of the beam, not its child, so that the beam being inactive does not take the
    // sparks with it.
    Object& sparks = root.world().create("Sparks", &root);
    sparks.setLocalPosition({-0.42f, 0, 0});
    auto& p = sparks.add<eng::ParticleSystem>();
    // Nothing is emitted until the system is played, and then one burst of 12. Particles live at
    // most 0.45 s, and the capacity leaves room for two bursts at once.
    p.capacity = 24;
    p.duration = 0.3f;
    p.looping = false;
    p.playOnEnable = false;
    p.rateOverTime = 0;
    p.bursts = {{0, 12}};
    p.shape = eng::EmitShape::Point;
    p.startLifetime = {0.2f, 0.45f};
    p.startSpeed = {2.5f, 5};
    p.startSize = {0.06f, 0.14f};
    p.startColor = Color::hex("#f3b6ff");
    p.endColor = Color{0.6f, 0.4f, 1, 0};
    p.simulationSpace = eng::SimulationSpace::World;
    ray.SparkparticleSystem = &p;

    chargeBar(root, ray, mirrored);
    return root;
}

void loneEmitter(Object& root, bool mirrored) {
    Object& e = emitter(root, "Emitter", {}, mirrored);
    e.add<eng::Animator>().graph = unfoldGraph();
}

void carrier(Object& root, bool mirrored) {
    root.add<game::MoveForwardRay>();
    auto& mover = root.add<game::MoverRays>();
    mover.StartTime = mirrored ? kLowerCarrierStart : kUpperCarrierStart;
    // Both emitters are children of the animated rig, so they slide and tilt with it while the
    // root keeps its own position.
    Object& rig = spriteChild(root, "Rig", kCarrierSprite, kCarrierSize, {}, kHolderOrder);
    rig.get<eng::SpriteRenderer>()->flipY = mirrored;
    auto& anim = rig.add<eng::Animator>();
    anim.graph = carrierGraph(mirrored);
    mover.myAnimator = &anim;
    // Up and down do not swap when mirrored. The beams' centres lie 2.8 apart, which leaves 2.38
    // units open between their boxes.
    mover.RayUp = emitter(rig, "Ray Up", {0, kEmitterSpacing, 0}, mirrored).get<game::RayEnemy>();
    mover.RayDown = emitter(rig, "Ray Down", {0, -kEmitterSpacing, 0}, mirrored).get<game::RayEnemy>();
}

}  // namespace

void registerRayTemplates(eng::Templates& templates) {
    for (bool mirrored : {false, true}) {
        const std::string down = mirrored ? " (Down)" : "";
        // The flag is captured by value because the builder outlives the loop variable.
        templates.add(prefabPath(kRayEmitter + down), {kRayEmitter + down, [mirrored](Object& r) { loneEmitter(r, mirrored); }});
        templates.add(prefabPath(kRayCarrier + down), {kRayCarrier + down, [mirrored](Object& r) { carrier(r, mirrored); }});
    }
}

}  // namespace content::dungeon
