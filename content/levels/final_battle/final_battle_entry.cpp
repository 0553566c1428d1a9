#include "content/levels/final_battle/final_battle_entry.hpp"

#include "content/levels/final_battle/final_battle_fight.hpp"
#include "content/levels/final_battle/final_battle_templates.hpp"
#include "game/bosses/blue_mage/names.hpp"
#include "game/core/tags.hpp"

namespace content::final_battle {

namespace {

void buildFight(eng::World& world, const FightPlaces& places) {
    buildFinalBattleFight(world, {.camera = places.camera,
                                  .fadeToWhite = places.fadeToWhite,
                                  .spawnerUp = places.spawnerUp,
                                  .spawnerDown = places.spawnerDown});
}

LevelContent makeLevel() {
    LevelContent l;
    l.level = 6;
    l.bannerKey = "FinalBattle";
    // Dusk over the tower's outside above the line; below it the same walls in the shadow's violet,
    // lit by its own cold stars.
    l.scenery.layers = {{"Far Tower", "sprites/final_battle/far_tower.svg", 40, -30, "sprites/final_battle/far_tower_shadow.svg"},
                        {"Middle Walls", "sprites/final_battle/middle_walls.svg", 20, -20},
                        {"Near Battlements", "sprites/final_battle/near_battlements.svg", 8, -10,
                         "sprites/final_battle/near_battlements_shadow.svg"}};
    l.scenery.normalTint = {1.0f, 0.88f, 0.8f, 1};
    l.scenery.mirroredTint = {0.8f, 0.72f, 1.0f, 1};
    l.scenery.sky = eng::Color::hex("#1b1533");
    // Rifts come often, the tokens and the hands being in both worlds; the fight lasts as long as it
    // takes, so they keep coming.
    l.scenery.rifts = {60};
    l.scenery.riftEvery = 60;
    l.music = "FinalBattleMusic";
    l.sounds = {"MageTransform", "MageLaser", "MageShieldUp", "MageShieldBreak", "MageHandPortal"};
    // The Shadow Mage's two spawners send hand groups; they wait switched off until it fights.
    l.stages[0].up = handGroupNames(false);
    l.stages[0].down = handGroupNames(true);
    // Seven hands, each throwing at most every 2.5 s, missiles living 3 s: about nine out at once.
    l.pools = {{std::string(game::blue_mage_names::kMageMissleTag), 12},
               {kShadowTokenTag, 6},
               {std::string(game::tags::kShadowTokenArrow), 3}};
    l.registerTemplates = registerFinalBattleTemplates;
    l.buildFight = buildFight;
    return l;
}

}  // namespace

const LevelContent& level() {
    static const LevelContent finalBattle = makeLevel();
    return finalBattle;
}

}  // namespace content::final_battle
