#include "content/levels/library/library_entry.hpp"

#include "content/levels/library/library_enemies.hpp"
#include "content/levels/library/wyrm_templates.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/core/stages.hpp"

namespace content::library {

namespace {

LevelContent makeLevel() {
    LevelContent l;
    l.level = 1;
    l.bannerKey = "Library";
    // The two worlds at a glance: candle-lit warm above the line, moonlit cold below it.
    l.scenery.layers = {{"Far Bookshelves", "sprites/library/far_bookshelves.svg", 40, -30},
                        {"Middle Arches", "sprites/library/middle_arches.svg", 20, -20},
                        {"Near Candles", "sprites/library/near_candles.svg", 8, -10}};
    l.scenery.normalTint = {1.0f, 0.86f, 0.66f, 1};
    l.scenery.mirroredTint = {0.52f, 0.7f, 1.0f, 1};
    l.scenery.sky = eng::Color::hex("#1b1533");
    // The first rift comes once the start flight is over.
    l.scenery.rifts = {70, 150, 240, 320, 410, 500, 600, 690, 790, 880, 980, 1080, 1190, 1300};
    l.scenery.levelEnd = 2200;
    l.music = "musica alternativa XD";
    l.sounds = {"BookSpawn", "BookDeSpawn", "FireExplotion", "IceShatter", "MageShieldBreak"};
    setStageGroups(l, libraryGroupNames);
    // Sizes: the most a stage can have out at once, with a little room (a copy still out is taken over).
    // Enough fire balls for the Wyrm's 4 s of flight at its quickest throwing pace; electric balls fly
    // on until the pool takes the oldest back, so a few are plenty.
    l.pools = {{"FireBallBook", 10},
               {"IceLanceBook", 8},
               {"ElectricBallBook", 6},
               {std::string(game::wyrm_names::kBossFireBallTag), 12, game::stages::kBossStage},
               {std::string(game::wyrm_names::kBossElectricBallTag), 6, game::stages::kBossStage}};
    l.bossName = "Wyrm";
    l.registerTemplates = registerTemplates;
    return l;
}

}  // namespace

const LevelContent& level() {
    static const LevelContent library = makeLevel();
    return library;
}

void registerTemplates(eng::Templates& templates) {
    registerLibraryEnemyTemplates(templates);
    registerWyrmTemplates(templates);
}

}  // namespace content::library
