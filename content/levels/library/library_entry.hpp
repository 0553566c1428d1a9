#pragma once
// Level 1, the Library: played three times in a row (two timed stages and the Wyrm's fight). Its
// spell-book family and the Wyrm are its own; levels that have no families of their own yet borrow them.

#include "content/common/level_content.hpp"

#include <string>

namespace content::library {

const LevelContent& level();

// The books, their shots and groups, and the Wyrm with its shots, under "Prefabs/".
void registerTemplates(eng::Templates& templates);

// Another level played with the Library's families, art and boss, under its own scene and banner.
LevelContent borrowedBy(int level, std::string bannerKey);

}  // namespace content::library
