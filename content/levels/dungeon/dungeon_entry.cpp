#include "content/levels/dungeon/dungeon_entry.hpp"

#include "content/levels/dungeon/goblin_templates.hpp"
#include "content/levels/dungeon/mage_goblin_templates.hpp"
#include "content/levels/dungeon/ray_templates.hpp"
#include "content/levels/library/library_enemies.hpp"
#include "game/bosses/mage_goblin/names.hpp"
#include "game/core/stages.hpp"
#include "game/enemies/goblins/names.hpp"

#include <string>

namespace content::dungeon {

namespace {

std::string mirrored(const char* name) { return std::string(name) + kMirrored; }

LevelContent makeLevel() {
    LevelContent l;
    l.level = 2;
    l.bannerKey = "Dungeon";
    // Torchlight in the keep above the line; the crypt below is lit by its own cold fires.
    l.scenery.layers = {{"Far Keep", "sprites/dungeon/far_keep.svg", 40, -30, "sprites/dungeon/far_crypt.svg"},
                        {"Middle Arches", "sprites/dungeon/middle_arches.svg", 20, -20},
                        {"Near Torches", "sprites/dungeon/near_torches.svg", 8, -10, "sprites/dungeon/near_crystals.svg"}};
    l.scenery.normalTint = {1.0f, 0.9f, 0.78f, 1};
    l.scenery.mirroredTint = {0.78f, 0.88f, 1.0f, 1};
    l.scenery.sky = eng::Color::hex("#15121f");
    l.scenery.rifts = {60, 140, 225, 305, 395, 480, 565, 655, 745, 840, 930, 1030, 1130, 1240, 1350};
    l.scenery.levelEnd = 2400;
    l.music = "DungeonMusic";
    l.sounds = {"Goblin Spawn", "Goblin Hit",   "Goblin Death", "Goblin Shield Hit", "Troll_Spawn",
                "Troll_Attack", "Troll_Death",  "BookSpawn",    "BookDeSpawn"};
    setStageGroups(l, goblinHerdNames);
    const int boss = game::stages::kBossStage;
    // Sizes: the most a stage has out at once with a little room (a copy still out is taken over): an
    // arrow lives 3 s and a stage-2 herd has up to three archers in each world, a shaman's archer too.
    l.pools = {{std::string(game::goblin_names::kArrowTag), 16},
               {"ElectricBallBook", 4},
               {std::string(game::goblin_names::kSlimeSlashTag), 6, boss},
               {std::string(game::mage_goblin_names::kTrollGoblinTag), 2, boss},
               {std::string(game::mage_goblin_names::kFireballTag), 8, boss}};
    l.bossName = std::string(kMageGoblin);
    // Each world has a shaman through both timed stages; in the second a ray carrier stands in each
    // world as well, firing half a cycle after the other's.
    // The shamans stand on the floor behind the herds, near the right edge: what they summon comes out
    // in the low lanes, where a bunny that keeps near the floor can shoot it, behind the herds' front
    // rows. Standing that low they stay clear of the counters at the top of the screen, which show
    // the normal world's floor while the bunny is below the line.
    const std::vector<StandingEnemy> shamans = {{kShamanGoblin, {5.2f, 0.75f, 0}},
                                                {mirrored(kShamanGoblin), {5.2f, -0.55f, 0}}};
    l.stages[0].standing = shamans;
    l.stages[1].standing = shamans;
    // Beams 3.2 and 6.0 from the line: while they stand, the wide lane along the floor and the one
    // in the middle stay open, and a rift's lift (to about 2.4) carries the bunny under the lower one.
    l.stages[1].standing.push_back({kRayCarrier, {7.4f, 4.6f, 0}, false});
    l.stages[1].standing.push_back({mirrored(kRayCarrier), {7.4f, -4.6f, 0}, false});
    l.registerTemplates = registerTemplates;
    return l;
}

}  // namespace

const LevelContent& level() {
    static const LevelContent dungeon = makeLevel();
    return dungeon;
}

void registerTemplates(eng::Templates& templates) {
    registerLibraryEnemyTemplates(templates);
    registerGoblinTemplates(templates);
    registerRayTemplates(templates);
    registerMageGoblinTemplates(templates);
}

}  // namespace content::dungeon
