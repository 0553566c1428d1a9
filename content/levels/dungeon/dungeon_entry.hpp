#pragma once
// Level 2, the Dungeon: goblin herds and shamans in both worlds, ray carriers in the second stage, and
// the mage goblin with his trolls in the third. On into the Frozen Room.

#include "content/common/level_content.hpp"

namespace content::dungeon {

const LevelContent& level();

// The goblins, shamans, trolls, rays and the mage goblin with their shots, under "Prefabs/"; the
// Library's electric book, which a shaman may call, comes with them.
void registerTemplates(eng::Templates& templates);

}  // namespace content::dungeon
