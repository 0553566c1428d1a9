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
// A biting plant's middle, its roots on the line: low and squat, so that a hop of a bunny's height
// clears a row and only a bunny resting on the line meets it.
constexpr float kRootedHeight = 0.56f;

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
    // Each stage: one stream of drifting plants over both worlds and biting rows hanging from the line
    // below it, where the bunny carries its shield and a row meets whoever rests there; above the line
    // the undergrowth plants' seeds do that. The middle of either world is the way through: no row
    // reaches it, no plant stands at its height, and a drifting plant comes every few seconds. The
    // second stage lasts half as long again, so its stream is sparser and its denser groups (pairs)
    // stand below the line, where the shield blocks their seeds. Measured with the fairness benchmark
    // and its second opinion (bench/README.md): resting on the line loses, random flying gets through
    // about one time in three, and rows above the line as well made the line safe for a player who
    // keeps casting (the carrots fell them) and random flying lose.
    l.stages[0].pooled = {stream(0, false, 4.0f), bursts(true)};
    l.stages[1].pooled = {stream(0, false, 6.0f), bursts(true)};
    const int boss = game::stages::kBossStage;
    // Sizes: the most a stage has out at once with room to spare (a copy still out is taken over). A
    // seed lives 4 s and a world has at most two plants out; a drifting plant lives 4 s and the stream
    // sends one every 4 or 6 s; three biting plants a burst.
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
