#include "content/levels/inner_jungle/carnivorous_plant_templates.hpp"

#include "content/common/animation_kit.hpp"
#include "content/common/boss_bar.hpp"
#include "content/common/enemy_bar.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/inner_jungle/draw_orders.hpp"
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/carnivorous_plant/boss_plant.hpp"
#include "game/bosses/carnivorous_plant/names.hpp"
#include "game/bosses/carnivorous_plant/plant_health.hpp"
#include "game/bosses/carnivorous_plant/plant_idle.hpp"
#include "game/bosses/carnivorous_plant/poison_attack.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/common/pool_carrier.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/enemies/plants/carnovorous_plant_spawner.hpp"
#include "game/enemies/plants/names.hpp"

#include <string>

namespace content::jungle {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
using eng::Object;
using eng::Vec3;
namespace bn = game::boss_names;
namespace cn = game::carnivorous_plant_names;

constexpr const char* kShut = "sprites/carnivorous_plant/carnivorous_plant.svg";
constexpr const char* kOpen = "sprites/carnivorous_plant/carnivorous_plant_open.svg";
constexpr const char* kPuff = "sprites/carnivorous_plant/poison_puff.svg";
// 756 x 994 px, rooted at its right edge on the line.
constexpr eng::Vec2 kPlantSize{756.0f / 108, 994.0f / 108};
// The plant's roots sit 8.5 right of the camera's centre, its jaws 1.7 right of it: the bunny at the
// left has the screen's width to read what comes.
constexpr float kPlantX = 4.5f;
// The heads in the plant's frame, each hit box as tall as its picture with the jaws open; the mouths
// at the tips of the jaws.
constexpr eng::Vec2 kHeadAt{-5.6f, 2.84f};
constexpr eng::Vec2 kHeadSize{2.4f, 3.2f};
constexpr eng::Vec2 kMouthAt{-6.8f, 2.84f};
// The bite ducks toward the line as it lunges across the screen (the plant squashed to about half its
// height brings both heads down onto the floor of their worlds): only under the ceiling does it miss.
// A player resting on the line is bitten; the wide rear-back before it says where to go.
constexpr float kLungeX = kPlantX - 6.0f, kLungeStretch = 1.25f, kLungeSquash = 0.55f;
// The storm blows in from the screen's right edge, over the whole height of both worlds.
constexpr float kLeafSpawnerX = 5.0f;

const Color kToxic{0.75f, 1.0f, 0.6f, 1};
const Color kBossWilted{0.62f, 0.52f, 0.36f, 1};

std::shared_ptr<const eng::AnimationGraph> plantGraph() {
    static const auto graph = [] {
        // Every clip poses the plant's place, so none keeps another's lunge.
        auto emerge = ClipBuilder("Emerge", kEmergeSeconds)
                          .positionX({{0, kPlantX}})
                          .scale({{0, {0.6f, 0.05f, 1}}, {kEmergeSeconds * 0.7f, {1.05f, 1.08f, 1}}, {kEmergeSeconds, kRestScale}})
                          .color({{0, Color::white()}})
                          .alpha({{0, 0.4f}, {0.3f, 1}})
                          .sprites({{0, kOpen}, {kEmergeSeconds * 0.8f, kShut}})
                          .event(0, ev(bn::kDeactivateColliderEvent))
                          .event(kEmergeSeconds - 0.2f, ev(bn::kActivateColliderEvent))
                          .build();
        // Breathes and sways while it waits.
        auto idle = ClipBuilder("Idle", 2.0f)
                        .loop()
                        .positionX({{0, kPlantX}})
                        .scale({{0, kRestScale}, {1.0f, {1.03f, 0.97f, 1}}, {2.0f, kRestScale}})
                        .rotationZ({{0, 0}, {1.0f, 1.2f}, {2.0f, 0}})
                        .color({{0, Color::white()}})
                        .alpha({{0, 1}})
                        .sprites({{0, kShut}})
                        .build();
        // Swells green, then opens wide: the cloud comes out of both mouths as the jaws part.
        auto poison = ClipBuilder("Poison", kPoisonWindUp)
                          .positionX({{0, kPlantX}, {kPoisonBreathAt, kPlantX + 0.4f}})
                          .scale({{0, kRestScale}, {kPoisonBreathAt, {1.08f, 1.1f, 1}}, {kPoisonWindUp, {1.02f, 1.04f, 1}}})
                          .rotationZ({{0, 0}})
                          .color({{0, Color::white()}, {kPoisonBreathAt, kToxic}})
                          .sprites({{0, kShut}, {kPoisonBreathAt - 0.1f, kOpen}})
                          .event(kPoisonBreathAt, ev(cn::kActivatePoisonEvent))
                          .build();
        auto hold = ClipBuilder("Poison Hold", 0.8f)
                        .loop()
                        .positionX({{0, kPlantX + 0.4f}})
                        .scale({{0, {1.02f, 1.04f, 1}}, {0.4f, {1.05f, 1.0f, 1}}, {0.8f, {1.02f, 1.04f, 1}}})
                        .color({{0, kToxic}})
                        .sprites({{0, kOpen}})
                        .build();
        auto poisonEnd = ClipBuilder("Poison End", kPoisonEndSeconds)
                             .positionX({{0, kPlantX + 0.4f}, {kPoisonEndSeconds, kPlantX}})
                             .scale({{0, {1.02f, 1.04f, 1}}, {kPoisonEndSeconds, kRestScale}})
                             .color({{0, kToxic}, {kPoisonEndSeconds, Color::white()}})
                             .sprites({{0, kOpen}, {0.5f, kShut}})
                             .event(kPoisonEndSeconds, ev(cn::kDeactivatePoisonEvent))
                             .build();
        // Rears back with its jaws wide for most of a second, then snaps across the screen and back.
        auto bite = ClipBuilder("Bite", kBiteSeconds)
                        .positionX({{0, kPlantX}, {0.7f, kPlantX + 0.8f}, {kBiteSnapAt - 0.05f, kLungeX},
                                    {kBiteSnapAt + 0.25f, kLungeX}, {kBiteSeconds, kPlantX}})
                        .scale({{0, kRestScale}, {0.7f, {0.94f, 1.04f, 1}}, {kBiteSnapAt - 0.05f, {kLungeStretch, kLungeSquash, 1}},
                                {kBiteSnapAt + 0.25f, {kLungeStretch, kLungeSquash, 1}}, {kBiteSeconds, kRestScale}})
                        .rotationZ({{0, 0}})
                        .color({{0, Color::white()}})
                        .sprites({{0, kShut}, {0.25f, kOpen}, {kBiteSnapAt - 0.05f, kShut}})
                        .event(kBiteSnapAt, ev(cn::kBiteEvent))
                        .build();
        // Shakes its leaves loose.
        auto leaves = ClipBuilder("Leaves", kLeavesSeconds)
                          .positionX({{0, kPlantX}})
                          .rotationZ({{0, 0}, {0.15f, 3}, {0.3f, -3}, {0.45f, 3}, {0.6f, -3}, {0.75f, 2}, {0.9f, -1},
                                      {kLeavesSeconds, 0}})
                          .scale({{0, kRestScale}, {0.5f, {1.04f, 1.06f, 1}}, {kLeavesSeconds, kRestScale}})
                          .color({{0, Color::white()}})
                          .sprites({{0, kShut}})
                          .event(kLeavesThrowAt, ev(cn::kActivateLeavesEvent))
                          .event(kLeavesSeconds, ev(cn::kDeactivateLeavesEvent))
                          .build();
        // Flashes, browns and droops where it stands; its cloud goes with it.
        auto death = ClipBuilder("Death", kPlantDeathSeconds)
                         .positionX({{0, kPlantX}})
                         .color({{0, kHurtRed}, {0.15f, Color::white()}, {0.3f, kHurtRed}, {0.45f, Color::white()},
                                 {0.6f, kHurtRed}, {0.75f, kBossWilted}},
                                eng::Interpolation::Stepped)
                         .rotationZ({{0, 0}, {0.4f, 4}, {0.8f, -4}, {kPlantDeathSeconds, 0}})
                         .scale({{0, kRestScale}, {0.8f, {1.05f, 1.05f, 1}}, {kPlantDeathSeconds, {0.8f, 0.55f, 1}}})
                         .alpha({{0, 1}, {kPlantDeathSeconds, 0.85f}})
                         .sprites({{0, kOpen}, {0.8f, kShut}})
                         .event(0, ev(bn::kDeactivateColliderEvent))
                         .event(0, ev(cn::kDeactivatePoisonEvent))
                         .build();
        return GraphBuilder()
            .trigger(ev(cn::kPoisonTrigger)).trigger(ev(cn::kBiteTrigger)).trigger(ev(cn::kLeavesTrigger))
            .trigger(ev(cn::kPoisonEndTrigger)).trigger(ev(cn::kDeathTrigger))
            .state("Emerge", emerge)
            .state("Idle", idle).behaviour<game::PlantIdle>()
            .state("Poison", poison)
            .state("Poison Hold", hold)
            .state("Poison End", poisonEnd)
            .state("Bite", bite)
            .state("Leaves", leaves)
            .state("Death", death)
            .fromAnyState("Death").when(ev(cn::kDeathTrigger))
            .transition("Emerge", "Idle").exitTime(1)
            .transition("Idle", "Poison").when(ev(cn::kPoisonTrigger))
            .transition("Idle", "Bite").when(ev(cn::kBiteTrigger))
            .transition("Idle", "Leaves").when(ev(cn::kLeavesTrigger))
            .transition("Poison", "Poison Hold").exitTime(1)
            .transition("Poison Hold", "Poison End").when(ev(cn::kPoisonEndTrigger))
            .transition("Poison End", "Idle").exitTime(1)
            .transition("Bite", "Idle").exitTime(1)
            .transition("Leaves", "Idle").exitTime(1)
            .build();
    }();
    return graph;
}

// The cloud breathes out until told "End"; then it stops and the last of it drifts off.
std::shared_ptr<const eng::AnimationGraph> cloudGraph() {
    static const auto graph = [] {
        auto puff = ClipBuilder("Puff", 1.0f).loop().build();
        auto end = ClipBuilder("End", 1.0f).event(0, ev(cn::kCloudFadeEvent)).build();
        return GraphBuilder()
            .trigger(ev(cn::kCloudEndTrigger))
            .state("Puff", puff)
            .state("End", end)
            .transition("Puff", "End").when(ev(cn::kCloudEndTrigger))
            .build();
    }();
    return graph;
}

// A plume out of one mouth, sinking a little as it creeps to the bunny's side of the screen in about
// three seconds: it fills the middle of the world, so the floor and the ceiling are the ways past it
// (and the floor is where the next bite comes).
constexpr float kPlumeTilt = 4;
void cloud(Object& clouds, const char* name, float y) {
    Object& c = clouds.world().create(name, &clouds);
    c.setLocalPosition({kMouthAt.x + 0.3f, y, 0});
    // Its cone's axis points left and 4 degrees toward the line, in either world.
    c.setLocalRotation(eng::Quat::euler(0, 0, y > 0 ? 90 + kPlumeTilt : 90 - kPlumeTilt));
    auto& p = c.add<eng::ParticleSystem>();
    p.sprite = kPuff;
    p.capacity = 120;
    p.looping = true;
    p.duration = 1;
    p.rateOverTime = 12;
    p.shape = eng::EmitShape::Cone;
    p.coneAngle = 8;
    p.startLifetime = {2.6f, 3.2f};
    p.startSpeed = {1.9f, 2.5f};
    p.startSize = {0.7f, 1.3f};
    p.startColor = {0.85f, 1.0f, 0.7f, 0.85f};
    p.endColor = {0.8f, 0.6f, 1.0f, 0};
    p.simulationSpace = eng::SimulationSpace::Local;
    p.sortingLayer = eng::sorting::kWorld;
    p.sortingOrder = kCloudOrder;
    p.collision.radiusScale = 0.42f;  // the puffs' soft rims do not bite
    c.add<eng::Animator>().graph = cloudGraph();
    c.add<game::PoisonAttack>();
}

Object& head(Object& plant, const char* name, float y) {
    Object& h = plant.world().create(name, &plant);
    h.setLocalPosition({kHeadAt.x, y, 0});
    enemyBody(h);
    return h;
}

void headParts(Object& h, game::EnemyHealth& health) {
    health.isBoss = true;
    health.maxHealth = kPlantBossHealth;
    health.health = kPlantBossHealth;
    triggerBox(h, kHeadSize);
    h.add<game::Proyectile>();  // the bite
}

void buildPlant(Object& root) {
    eng::World& world = root.world();
    // Its leaves fly in its own frame, at their own speed across the screen.
    root.add<game::PoolCarrier>().tag = std::string(game::plant_names::kSharpLeafTag);

    Object& plant = world.create("Plant", &root);
    plant.setLocalPosition({kPlantX, 0, 0});
    addSprite(plant, kShut, kPlantSize, kBossOrder, {1, 0.5f});
    auto& joined = plant.add<game::PlantHealth>();

    Object& top = head(plant, "Head Top", kHeadAt.y);
    // The boss component first, then its health (see boss.hpp).
    auto& boss = top.add<game::BossPlant>();
    auto& topHealth = top.add<game::EnemyHealth>();
    headParts(top, topHealth);
    Object& bottom = head(plant, "Head Bottom", -kHeadAt.y);
    auto& botHealth = bottom.add<game::EnemyHealth>();
    headParts(bottom, botHealth);
    addEnemyHealthBar(bottom, -1.2f);
    joined.healthTop = &topHealth;
    joined.healthBot = &botHealth;

    Object& mouth = world.create("Mouth", &plant);
    mouth.setLocalPosition({kMouthAt.x, kMouthAt.y, 0});

    Object& clouds = world.create("Poison Cloud", &plant);
    cloud(clouds, "Upper Plume", kMouthAt.y);
    cloud(clouds, "Lower Plume", -kMouthAt.y);
    clouds.setActive(false);

    Object& storm = world.create("Leaf Spawner", &root);
    storm.setLocalPosition({kLeafSpawnerX, kLeafLaneOffset, 0});
    auto& leaves = storm.add<game::CarnovorousPlantSpawner>();
    leaves.respawnTime = kLeafEvery;
    leaves.SpawnTimer = kLeafStormSeconds;
    leaves.sourceTransform = &mouth;

    plant.add<eng::Animator>().graph = plantGraph();
    boss.anim = plant.get<eng::Animator>();
    boss.health = &topHealth;
    boss.bossCollider = top.get<eng::Collider>();
    boss.otherHeadCollider = bottom.get<eng::Collider>();
    boss.poisonAttack = &clouds;
    boss.leafAttack = &leaves;
    boss.healthBar = addBossHealthBar(top, kPlantBossHealth);
}

}  // namespace

void registerCarnivorousPlantTemplates(eng::Templates& templates) {
    templates.add(prefabPath(kCarnivorousPlant), {std::string(kCarnivorousPlant), buildPlant});
}

}  // namespace content::jungle
