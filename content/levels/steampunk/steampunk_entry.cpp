#include "content/levels/steampunk/steampunk_entry.hpp"

#include "content/levels/steampunk/griffin_templates.hpp"
#include "content/levels/steampunk/steampunk_art.hpp"
#include "content/levels/steampunk/steampunk_enemies.hpp"
#include "game/bosses/griffin/names.hpp"
#include "game/core/stages.hpp"
#include "game/enemies/clockwork/names.hpp"
#include "game/enemies/mage_eyes/names.hpp"
#include "game/enemies/slimes/names.hpp"

#include <string>

namespace content::steampunk {

namespace {

std::string tag(std::string_view t) { return std::string(t); }

// The bombs walk in from just past the right edge, at whole-unit heights across both worlds (the
// stream draws 8 below to 7 above its spawner).
PoolSpawner bombStream(float respawnTime) {
    PoolSpawner s;
    s.at = {9.5f, -0.5f};
    s.stream = true;
    s.respawnTime = respawnTime;
    s.streamTag = tag(game::clockwork_names::kBombTag);
    return s;
}

LevelContent makeLevel() {
    LevelContent l;
    l.level = 5;
    l.bannerKey = "SteampunkPortalRoom";
    // Brass and lamplight among turning gears above the line; below it the portals' teal glow and the
    // coils that feed them.
    l.scenery.layers = {{"Far Gears", art::kFarGears, 40, -30, art::kFarPortals},
                        {"Middle Pipes", art::kMiddlePipes, 20, -20},
                        {"Near Cogs", art::kNearCogs, 8, -10, art::kNearCoils}};
    l.scenery.normalTint = {1.0f, 0.9f, 0.74f, 1};
    l.scenery.mirroredTint = {0.7f, 0.95f, 0.95f, 1};
    l.scenery.sky = eng::Color::hex("#1a1410");
    l.scenery.rifts = {65, 145, 230, 315, 400, 490, 580, 670, 765, 860, 955, 1055, 1160, 1270, 1380};
    l.scenery.levelEnd = 2600;
    l.music = "SteampunkMusic";
    l.sounds = {"SlimePreSpawn",          "SlimeSpawn",           "SlimeDeath",
                "BookDeSpawn",            "ClockworkBombExplode", "ClockworkGrififnLaser",
                "ClockworkGrififnSilence", "ClockworkGrififnSilenceOff"};
    for (int stage : {1, 2}) {
        StageGroups& s = l.stages[static_cast<size_t>(stage - 1)];
        s.up = steampunkGroupNames(stage, false);
        s.down = steampunkGroupNames(stage, true);
    }
    // The mage's hand and eye watch the first stage; the second is the clockwork's own, its groups denser.
    l.stages[0].handsAndEyes = true;
    // Without the hand and eye, the second stage sends its bombs twice as often.
    l.stages[0].pooled = {bombStream(2.6f)};
    l.stages[1].pooled = {bombStream(1.4f)};
    const int boss = game::stages::kBossStage;
    // Sizes: the most a stage has out at once with a little room (a copy still out is taken over).
    // An energy ball lives 4 s and a stage-2 group has up to three rabbits in each world; a bomb walks
    // for under 5 s; one hand or eye is out at a time, each hand's missile lives 3 s.
    l.pools = {{tag(game::slime_names::kSlimeBallTag), 10},
               {tag(game::clockwork_names::kRabbitShotTag), 12},
               {tag(game::clockwork_names::kBombTag), 5},
               {tag(game::mage_eye_names::kEyeTag), 2},
               {tag(game::mage_eye_names::kHandTag), 2},
               {tag(game::mage_eye_names::kMissleTag), 3},
               {tag(game::griffin_names::kEnergyBallsTag), 9, boss},
               {tag(game::griffin_names::kBallShotTag), 10, boss}};
    // The griffin's shots fly in the frame of the fight, which rides with the camera: at their own
    // speeds toward the character, not at those and the camera's.
    l.poolsRidingWithCamera = {tag(game::griffin_names::kEnergyBallsTag), tag(game::griffin_names::kBallShotTag)};
    l.bossName = kGriffin;
    l.registerTemplates = registerTemplates;
    return l;
}

}  // namespace

const LevelContent& level() {
    static const LevelContent steampunk = makeLevel();
    return steampunk;
}

void registerTemplates(eng::Templates& templates) {
    registerSteampunkEnemyTemplates(templates);
    registerGriffinTemplates(templates);
}

}  // namespace content::steampunk
