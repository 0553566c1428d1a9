#pragma once
// The Steampunk Portal Room, level 5: its entry in the level table and the templates of its families
// and its boss.

#include "content/common/level_content.hpp"

namespace eng {
class Templates;
}

namespace content::steampunk {

const LevelContent& level();
void registerTemplates(eng::Templates& templates);

}  // namespace content::steampunk
