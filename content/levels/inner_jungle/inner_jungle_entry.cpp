#include "content/levels/inner_jungle/inner_jungle_entry.hpp"

#include "content/levels/inner_jungle/carnivorous_plant_templates.hpp"
#include "content/levels/inner_jungle/plant_templates.hpp"
#include "game/core/stages.hpp"
#include "game/enemies/plants/names.hpp"

#include <string>

namespace content::jungle {

namespace {

namespace pn = game::plant_names;

// Where the pooled plants come from. Drifting plants enter past the screen's right edge and cross it
// in about two seconds; biting plants come up out of the line (hang from it, below) just as far out.
constexpr float kStreamX = 9.7f, kBurstX = 10.0f;
constexpr float kRootedHeight = 0.78f;  // a biting plant's middle, its roots on the line

PoolSpawner stream(float y, bool mirrored, float every) {
    return {{kStreamX, y}, mirrored, true, false, every, std::string(pn::kGyratoryPlantTag), {}};
}
PoolSpawner bursts(bool mirrored) {
    return {{kBurstX, mirrored ? -kRootedHeight : kRootedHeight}, mirrored, false, true, 1, {},
            std::string(pn::kBitePlantTag)};
}

LevelContent makeLevel() {
    LevelContent l;
    l.level = 4;
    l.bannerKey = "InnerJungle";
    // Green and gold under the canopy above the line; below it the roots hang into dark water.
    l.scenery.layers = {{"Far Canopy", "sprites/inner_jungle/far_canopy.svg", 40, -30, "sprites/inner_jungle/far_water.svg"},
                        {"Middle Trunks", "sprites/inner_jungle/middle_trunks.svg", 20, -20,
                         "sprites/inner_jungle/middle_roots.svg"},
                        {"Near Ferns", "sprites/inner_jungle/near_ferns.svg", 8, -10, "sprites/inner_jungle/near_reeds.svg"}};
    l.scenery.normalTint = {0.95f, 1.0f, 0.86f, 1};
    l.scenery.mirroredTint = {0.72f, 0.92f, 0.95f, 1};
    l.scenery.sky = eng::Color::hex("#0f2219");
    l.scenery.rifts = {65, 145, 230, 315, 400, 490, 575, 665, 755, 850, 940, 1040, 1140, 1250, 1360};
    l.scenery.levelEnd = 2500;
    l.music = "JungleMusic";
    l.sounds = {"Plant Spawn",   "PlantShoot",     "BookDeSpawn",     "Plant Bite",      "CP_Death",
                "CP_PoisonStart", "CP_BiteAttack", "CP_RustleAttack", "CP_PosionLoop"};
    setStageGroups(l, plantGroupNames);
    // The first stage: one stream over both worlds and biting plants along both sides of the line;
    // the second a stream in each world and biting plants above the line only, where the carrots
    // can fell them: below it the bunny carries its shield and has only its hops against a rooted row,
    // and the second stage's denser volleys come from both worlds. Measured with the fairness benchmark
    // (bench/README.md): the carrots of a player who keeps casting clear the biting plants of a world
    // in time; one resting on the line and casting nothing meets every one of them.
    l.stages[0].pooled = {stream(0, false, 1.8f), bursts(false), bursts(true)};
    l.stages[1].pooled = {stream(2.5f, false, 4.0f), stream(-2.5f, true, 4.0f), bursts(false)};
    const int boss = game::stages::kBossStage;
    // Sizes: the most a stage has out at once with a little room (a copy still out is taken over). A
    // seed lives 4 s and the biggest groups have three plants in each world; a drifting plant lives
    // 4 s and the streams send one every 1.8 s or two every 3 s; three biting plants a burst in a world.
    l.pools = {{std::string(pn::kPoisonTag), 20},
               {std::string(pn::kGyratoryPlantTag), 8},
               {std::string(pn::kBitePlantTag), 6},
               {std::string(pn::kSharpLeafTag), 12, boss}};
    l.bossName = std::string(kCarnivorousPlant);
    l.registerTemplates = registerTemplates;
    return l;
}

}  // namespace

const LevelContent& level() {
    static const LevelContent jungle = makeLevel();
    return jungle;
}

void registerTemplates(eng::Templates& templates) {
    registerPlantTemplates(templates);
    registerCarnivorousPlantTemplates(templates);
}

}  // namespace content::jungle
