#pragma once
// Level 1, the Library: played three times in a row (two timed stages and the Wyrm's fight). Its
// spell-book family and the Wyrm are its own.

#include "content/common/level_content.hpp"

namespace content::library {

const LevelContent& level();

// The books, their shots and groups, and the Wyrm with its shots, under "Prefabs/".
void registerTemplates(eng::Templates& templates);

}  // namespace content::library
