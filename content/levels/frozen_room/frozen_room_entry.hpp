#pragma once
// Level 3, the Frozen Room: ice bats and ice golems from the group spawners of both worlds, snakes
// darting through their lanes after their warnings, and the Yeti with its lances, fists and bats. On
// into the Inner Jungle.

#include "content/common/level_content.hpp"

namespace content::frozen_room {

const LevelContent& level();

// The ice creatures and the Yeti with its fist and volley, under "Prefabs/"; the Library's books come
// with them, as the lance the volley throws is theirs.
void registerTemplates(eng::Templates& templates);

}  // namespace content::frozen_room
