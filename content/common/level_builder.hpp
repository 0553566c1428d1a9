#pragma once
// Builds a level scene from its entry: the camera rig and both worlds' scenery, the floor line and its
// rifts, the spawner places and the end house, the HUD with its pause menu and death screen, the
// character, the stage controller (GameManager), the pools, the loader, the scene's sounds.

#include "game/core/object_pooler.hpp"

#include <vector>

namespace eng {
class Templates;
class World;
}  // namespace eng

namespace content {

struct LevelContent;

void buildLevel(eng::World& world, const LevelContent& level);

// The level's pools in the order they fill: the powers', the level's every-stage pools, the pickups',
// then those of single stages (the boss's shots). The stage and power filter clears what a stage and a
// run do not need.
std::vector<game::ObjectPooler::pool> levelPools(const eng::Templates& templates, const LevelContent& level);

}  // namespace content
