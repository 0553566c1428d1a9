#pragma once
// The game's levels, one entry each, in play order. A new level is a folder under content/levels/ with
// its entry, plus its line in level_table.cpp.

#include "content/common/level_content.hpp"

#include <span>

namespace eng {
class Templates;
class World;
}  // namespace eng

namespace content {

std::span<const LevelContent> levelTable();

// Every entry's families and boss, each registering function once.
void registerLevelTemplates(eng::Templates& templates);
// Every level's scene under its name and build index, built from its entry.
void registerLevelScenes(eng::World& world);

}  // namespace content
