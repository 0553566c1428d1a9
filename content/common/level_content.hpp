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
class Object;
class Templates;
}  // namespace eng

namespace content {

// One parallax layer of the normal world; the mirrored world shows it turned over below the line.
struct SceneryLayer {
    const char* name;
    const char* sprite;
    float z;  // behind the camera's plane: the farther, the more it travels with the camera
    int order;
};

struct LevelScenery {
    std::vector<SceneryLayer> layers;  // far to near
    eng::Color normalTint;             // the normal world's light, above the line
    eng::Color mirroredTint;           // the mirrored world's, below it
    eng::Color sky;                    // the camera's background
    std::vector<float> rifts;          // where the rifts stand along the way (x)
    float levelEnd = 2200;             // past the longest stage at the camera's speed
};

// A pool of the level's families, filled at each stage's start from "Prefabs/" + tag.
struct PoolEntry {
    std::string tag;
    int size = 0;
    int stage = 0;  // the stage that needs it; 0: every stage
};

// The enemy groups (names below "Prefabs/") that a timed stage sends above and below the line.
struct StageGroups {
    std::vector<std::string> up;
    std::vector<std::string> down;
};

struct LevelContent {
    int level = 1;                  // 1 to 6: the scene's name and build index (game/core/scenes.hpp)
    std::string bannerKey;          // the stage banner's row in the level language table
    LevelScenery scenery;
    std::string music;              // sounds/<music>.wav, looped in the music group
    std::vector<const char*> sounds;  // the named sounds the level plays (sounds/<name>.wav)
    std::array<StageGroups, 2> stages;  // the two timed stages
    std::vector<PoolEntry> pools;   // the families' shots and the boss's, beside the pickups every level has
    std::string bossName;           // created from "Prefabs/" + bossName at the boss stage
    // Registers the families' and the boss's templates under "Prefabs/"; entries that borrow another
    // level's families name the same function, and it runs once.
    void (*registerTemplates)(eng::Templates&) = nullptr;
};

}  // namespace content
