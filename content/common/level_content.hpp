#pragma once
// What one level is made of, as data: the generic builder (level_builder.hpp) makes its scene from this,
// and the level table (content/levels/level_table.hpp) lists one entry per level. Everything a level
// shares with the others (camera rig, character, HUD, stage controller, pause menu, death screen, the
// player's projectiles and the pickups) is the builder's; an entry holds only what differs.

#include "engine/core/math.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class CanvasGroup;
class Object;
class Templates;
class World;
}  // namespace eng

namespace content {

// One parallax layer of both worlds: the mirrored world shows it turned over below the line, or a
// picture of its own in its place when the level gives one.
struct SceneryLayer {
    const char* name;
    const char* sprite;
    float z;  // behind the camera's plane: the farther, the more it travels with the camera
    int order;
    const char* mirroredSprite = nullptr;
};

struct LevelScenery {
    std::vector<SceneryLayer> layers;  // far to near
    eng::Color normalTint;             // the normal world's light, above the line
    eng::Color mirroredTint;           // the mirrored world's, below it
    eng::Color sky;                    // the camera's background
    std::vector<float> rifts;          // where the rifts stand along the way (x)
    float levelEnd = 2200;             // past the longest stage at the camera's speed
    // A fight with no end: from the first of `rifts` on, a rift every so many units for as long as the
    // fight lasts (`levelEnd` then plays no part).
    float riftEvery = 0;
};

// A pool of the level's families, filled at each stage's start from "Prefabs/" + tag.
struct PoolEntry {
    std::string tag;
    int size = 0;
    int stage = 0;  // the stage that needs it; 0: every stage
};

// An enemy that stands through a whole timed stage by itself, outside the spawners (which the stage
// controller switches off 7 s before the end): a shaman in its holder, a ray carrier. It is placed when
// its stage starts and leaves on its own once the end house is out. It must never sit in a spawner's
// group: it never dies for good, so that group would never clear.
struct StandingEnemy {
    std::string name;             // below "Prefabs/"
    eng::Vec3 at;                 // from the camera's centre at the stage's start
    bool ridesWithCamera = true;  // false: it keeps pace on a mover of its own
};

// A spawner handing out single pooled enemies through a timed stage: a stream at random heights around
// it, bursts of three at its own height (turned over in the mirrored world). It rides with the stage's
// upper or lower spawner place, so it is switched on and off with them.
struct PoolSpawner {
    eng::Vec2 at;                 // x from the camera's centre, y from the line
    bool mirrored = false;        // serves the mirrored world: rides with its place, bursts turned over
    bool stream = false;
    bool bursts = false;
    float respawnTime = 1;        // the stream's pace
    std::string streamTag, burstTag;  // pool tags (levels 4 and 5 bring their own whatever these say)
};

// The enemy groups (names below "Prefabs/") that a timed stage sends above and below the line, the
// enemies that stand through it and the spawners of pooled enemies.
struct StageGroups {
    std::vector<std::string> up;
    std::vector<std::string> down;
    std::vector<StandingEnemy> standing;
    std::vector<PoolSpawner> pooled;
    // The hand-and-eye spawner sends the mage's floating hands and eyes through the stage, one at a
    // time; they and their missiles ride with the camera.
    bool handsAndEyes = false;
};

// What the builder hands a level that is one fight standing in its scene.
struct FightPlaces {
    eng::Object* camera = nullptr;
    eng::Object* spawnerUp = nullptr;    // "Enemy Spawner (Up)", with the first stage's groups
    eng::Object* spawnerDown = nullptr;  // "Enemy Spawner (Down)"
    eng::CanvasGroup* fadeToWhite = nullptr;  // over the whole screen, transparent
};

struct LevelContent {
    int level = 1;                  // 1 to 6: the scene's name and build index (game/core/scenes.hpp)
    std::string bannerKey;          // the stage banner's row in the level language table
    LevelScenery scenery;
    std::string music;              // sounds/<music>.wav, looped in the music group
    std::vector<const char*> sounds;  // the named sounds the level plays (sounds/<name>.wav)
    std::array<StageGroups, 2> stages;  // the two timed stages
    std::vector<PoolEntry> pools;   // the families' shots and the boss's, beside the pickups every level has
    // Pools whose copies travel with the spawner places, once handed out: what marks a place on the
    // screen, or flies in the frame of the screen rather than the world's.
    std::vector<std::string> poolsRidingWithCamera;
    std::string bossName;           // created from "Prefabs/" + bossName at the boss stage
    // Registers the families' and the boss's templates under "Prefabs/"; entries that borrow another
    // level's families name the same function, and it runs once.
    void (*registerTemplates)(eng::Templates&) = nullptr;
    // A level that is one fight standing in its scene, the last (the final battle): it builds the fight.
    // Such a level has no timed end and no store after it (GameManager.FinalBoss); its spawners wait for
    // the fight to switch them on.
    void (*buildFight)(eng::World&, const FightPlaces&) = nullptr;
};

// Both timed stages send the groups a family names for (stage, mirrored): the upper spawner the normal
// world's, the lower one the mirrored world's.
inline void setStageGroups(LevelContent& l, std::vector<std::string> (*names)(int stage, bool mirrored)) {
    for (int stage : {1, 2}) {
        l.stages[stage - 1].up = names(stage, false);
        l.stages[stage - 1].down = names(stage, true);
    }
}

}  // namespace content
