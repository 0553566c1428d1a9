#include "content/levels/inner_jungle/plant_templates.hpp"

#include "content/common/enemy_bar.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/inner_jungle/draw_orders.hpp"
#include "content/levels/inner_jungle/plant_animations.hpp"
#include "content/levels/inner_jungle/plant_art.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/enemies/plants/gyratory_plant.hpp"
#include "game/enemies/plants/names.hpp"
#include "game/enemies/plants/peashooter.hpp"
#include "game/enemies/plants/sharp_leaf_proyectile.hpp"
#include "game/enemies/plants/shooter_plant.hpp"
#include "game/spawning/enemy_group.hpp"

namespace content::jungle {

namespace {

using eng::Object;
namespace art = plant_art;
namespace pn = game::plant_names;

std::string named(const char* base, bool mirrored) { return std::string(base) + (mirrored ? kMirrored : ""); }

// The family component first, then its health: see enemy_health.hpp.
void shooterPlant(Object& root, bool mirrored) {
    enemyBody(root);
    root.add<game::ShooterPlant>();
    root.add<game::EnemyHealth>();
    root.add<game::Proyectile>();
    triggerBox(root, {1.0f, 1.0f}, {0.1f, 0});
    animatedPicture(root, art::kShooterPlant, art::kShooterPlantSize, kPlantOrder, mirrored, shooterPlantGraph(), true);
    Object& mouth = root.world().create(std::string(pn::kShootingPointName), &root);
    mouth.setLocalPosition({-0.75f, mirrored ? 0.05f : -0.05f, 0});
    addEnemyHealthBar(root, mirrored ? -0.9f : 0.9f);
}

void poisonSeed(Object& container) {
    Object& seed = spriteChild(container, "Seed", art::kPoisonSeed, art::kPoisonSeedSize, {}, kShotOrder);
    enemyShot(seed);
    auto* record = seed.get<game::Proyectile>();
    record->Poison = true;
    record->PoisonTime = kSeedPoisonSeconds;
    triggerCircle(seed, 0.14f);  // a little inside its picture: a graze is a miss
    seed.add<eng::Animator>().graph = poisonSeedGraph();
    seed.add<game::peashooter>();
}

void sharpLeaf(Object& root) {
    addSprite(root, art::kSharpLeaf, art::kSharpLeafSize, kShotOrder);
    enemyShot(root);
    triggerBox(root, {1.05f, 0.3f});
    root.add<eng::Animator>().graph = sharpLeafGraph();
    root.add<game::SharpLeafProyectile>();
}

// The gyratory plant and the biting plant: one component, two pictures. The family component first.
void driftingPlant(Object& root, const char* sprite, eng::Vec2 size, std::shared_ptr<const eng::AnimationGraph> graph,
                   float health, eng::Vec2 hitSize, float speed) {
    enemyBody(root);
    root.add<game::GyratoryPlant>().speed = speed;
    root.add<game::EnemyHealth>().maxHealth = health;
    root.add<game::Proyectile>();
    triggerBox(root, hitSize);
    animatedPicture(root, sprite, size, kPlantOrder, false, std::move(graph), false);
    addEnemyHealthBar(root, size.y / 2 + 0.1f);
}

// --- groups ---

// The stages that send a group.
constexpr unsigned kFirst = 1, kSecond = 2;

struct Group {
    const char* name;
    unsigned above, below;  // the stages that send it above the line and below it: kFirst, kSecond or both
    std::vector<eng::Vec2> plants;  // offsets from the group's root, normal world; mirrored below the line
};

// A seed aimed at a bunny that holds its height misses it by a little under half the heights between
// them, so a plant's seeds land within about a unit of its own height. The plants therefore stand in two
// bands and leave the middle of the world to whoever flies there: canopy plants 4 to 4.4 over the line
// (below the counters in the screen's corner above it, clear of the power button below it), whose seeds
// sweep the top of the world, and undergrowth plants 1.3 over it, whose seeds find a bunny that rests on
// the line in the world without biting rows.
// A step apart in x, so that they never stand in each other's line of fire, and toward the screen's
// right edge, so that a seed crosses most of the screen before it reaches the bunny. Below the line
// the second stage sends pairs.
constexpr float kGroupsRightOfPlace = 2.4f;
const std::vector<Group>& groups() {
    static const std::vector<Group> all = {
        {"PlantGroup/Pair", 0, kSecond, {{0, 0.9f}, {1.6f, 0.5f}}},
        {"PlantGroup/Lone Sentry", kFirst | kSecond, kFirst | kSecond, {{0.8f, 0.9f}}},
        {"PlantGroup/Undergrowth", kFirst | kSecond, 0, {{0.8f, -2.2f}}},
    };
    return all;
}

void buildGroup(Object& root, const Group& g, bool mirrored) {
    root.add<game::EnemyGroup>().myEnemyCount = static_cast<int>(g.plants.size());
    int i = 0;
    for (eng::Vec2 at : g.plants) {
        Object& plant = root.world().create("Plant " + std::to_string(++i), &root);
        plant.setLocalPosition({at.x + kGroupsRightOfPlace, mirrored ? -at.y : at.y, 0});
        shooterPlant(plant, mirrored);
    }
}

}  // namespace

void registerPlantTemplates(eng::Templates& templates) {
    for (bool mirrored : {false, true}) {
        templates.add(prefabPath(named(kShooterPlant, mirrored)),
                      {named(kShooterPlant, mirrored), [mirrored](Object& r) { shooterPlant(r, mirrored); }, true});
        for (const Group& g : groups())
            templates.add(prefabPath(named(g.name, mirrored)),
                          {named(g.name, mirrored), [&g, mirrored](Object& r) { buildGroup(r, g, mirrored); }, true});
    }
    templates.add(prefabPath(pn::kPoisonTag), {std::string(pn::kPoisonTag), poisonSeed});
    templates.add(prefabPath(pn::kSharpLeafTag), {std::string(pn::kSharpLeafTag), sharpLeaf});
    templates.add(prefabPath(pn::kGyratoryPlantTag), {std::string(pn::kGyratoryPlantTag), [](Object& r) {
                      driftingPlant(r, art::kGyratoryPlant, art::kGyratoryPlantSize, gyratoryPlantGraph(),
                                    kGyratoryPlantHealth, {0.9f, 0.9f}, kGyratoryPlantSpeed);
                  }});
    templates.add(prefabPath(pn::kBitePlantTag), {std::string(pn::kBitePlantTag), [](Object& r) {
                      driftingPlant(r, art::kBitePlant, art::kBitePlantSize, bitePlantGraph(), kBitePlantHealth,
                                    {0.65f, 0.7f}, 0);
                  }});
}

std::vector<std::string> plantGroupNames(int stage, bool mirrored) {
    std::vector<std::string> names;
    for (const Group& g : groups())
        if ((mirrored ? g.below : g.above) & (stage == 1 ? kFirst : stage == 2 ? kSecond : 0))
            names.push_back(named(g.name, mirrored));
    return names;
}

}  // namespace content::jungle
