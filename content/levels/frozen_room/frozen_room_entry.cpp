#include "content/levels/frozen_room/frozen_room_entry.hpp"

#include "content/levels/frozen_room/ice_templates.hpp"
#include "content/levels/frozen_room/yeti_templates.hpp"
#include "content/levels/library/library_enemies.hpp"
#include "game/bosses/yeti/names.hpp"
#include "game/core/stages.hpp"
#include "game/enemies/ice/names.hpp"

#include <string>

namespace content::frozen_room {

namespace {

LevelContent makeLevel() {
    namespace in = game::ice_names;
    namespace yn = game::yeti_names;
    LevelContent l;
    l.level = 3;
    l.bannerKey = "FrozenRoom";
    // A glacier hall in cold daylight above the line; below it the deep under the ice, violet under an
    // aurora, with crystals where the hall has snow.
    l.scenery.layers = {{"Far Glacier", "sprites/frozen_room/far_glacier.svg", 40, -30, "sprites/frozen_room/far_deep.svg"},
                        {"Middle Pillars", "sprites/frozen_room/middle_pillars.svg", 20, -20},
                        {"Near Drifts", "sprites/frozen_room/near_drifts.svg", 8, -10,
                         "sprites/frozen_room/near_crystals.svg"}};
    l.scenery.normalTint = {0.92f, 0.97f, 1.0f, 1};
    l.scenery.mirroredTint = {0.8f, 0.74f, 1.0f, 1};
    l.scenery.sky = eng::Color::hex("#1d2a4a");
    l.scenery.rifts = {65, 145, 235, 315, 405, 490, 585, 675, 770, 865, 960, 1060, 1165, 1275, 1385};
    l.scenery.levelEnd = 2400;
    l.music = "FrozenRoomMusic";
    l.sounds = {"IceBatCrumble", "IceGolemspawn", "IceGolemAttack", "IceGolemdeath",
                "SnakeWarning", "SnakeHiss", "YetiSpawn", "YetiAttack", "YetiDeath", "YetiPunch"};
    for (int stage : {1, 2}) {
        l.stages[stage - 1].up = iceGroupNames(stage, false);
        l.stages[stage - 1].down = iceGroupNames(stage, true);
    }
    // The first stage's snakes come through the upper world (and a little below the line); the
    // second's through both. A sign in a lane under the ceiling stands in the one gap the top of the
    // screen leaves, between the stage timer and the coin counter; one over the mirrored floor, left of
    // the power button. Further right they hid under them.
    const std::string warning(in::kSnakeWarningTag);
    auto snakes = [&](bool mirrored, float every) {
        PoolSpawner s;
        s.at = {mirrored ? 6.4f : 3.9f, mirrored ? -4.5f : 4.5f};
        s.mirrored = mirrored;
        s.stream = true;
        s.respawnTime = every;
        s.streamTag = warning;
        return s;
    };
    l.stages[0].pooled = {snakes(false, 3.4f)};
    l.stages[1].pooled = {snakes(false, 4.0f), snakes(true, 4.0f)};
    const int boss = game::stages::kBossStage;
    // Sizes: a warning lives 2 s and its snake 3 s, one of each every 2.4 s from each stream; a fist
    // lasts 1.6 s and comes every 5 s at the soonest; a volley flies on until it is taken over, one
    // every 2 s at the soonest.
    l.pools = {{warning, 4},
               {std::string(in::kSnakeTag), 6},
               {std::string(yn::kIcePunchTag), 2, boss},
               {std::string(yn::kIceLanceTag), 5, boss}};
    l.poolsRidingWithCamera = {warning, std::string(in::kSnakeTag), std::string(yn::kIcePunchTag),
                               std::string(yn::kIceLanceTag)};
    l.bossName = kYeti;
    l.registerTemplates = registerTemplates;
    return l;
}

}  // namespace

const LevelContent& level() {
    static const LevelContent frozen = makeLevel();
    return frozen;
}

void registerTemplates(eng::Templates& templates) {
    registerLibraryEnemyTemplates(templates);
    registerIceTemplates(templates);
    registerYetiTemplates(templates);
}

}  // namespace content::frozen_room
