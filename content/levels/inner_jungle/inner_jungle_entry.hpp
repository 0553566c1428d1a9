#pragma once
// Level 4, the Inner Jungle: shooter plants in groups above and below the line, gyratory plants
// drifting across and biting plants rooted in threes along the line in both timed stages, and the
// carnivorous plant with a head in each world in the third. On into the Steampunk Portal Room.

#include "content/common/level_content.hpp"

namespace content::jungle {

const LevelContent& level();

// The plants, their shots and the carnivorous plant, under "Prefabs/".
void registerTemplates(eng::Templates& templates);

}  // namespace content::jungle
