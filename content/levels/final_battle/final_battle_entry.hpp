#pragma once
// Level 6, the Final Battle: one fight in front of the tower, no store after it. The blue mage and its
// hands, then the Shadow Mage, stand in the scene (final_battle_fight.hpp); at the Shadow Mage's death
// the game goes on to the credits.

#include "content/common/level_content.hpp"

namespace content::final_battle {

const LevelContent& level();

}  // namespace content::final_battle
