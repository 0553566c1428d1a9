#pragma once
// The Final Battle's templates under "Prefabs/": the blue hands' missile (pooled in a container), the
// shadow hands' missile, the hand groups the two spawners send, the shadow token and its arrow; and
// the pool entries that hand out the missile, the token and the arrow.

#include "game/core/object_pooler.hpp"

#include <string>
#include <vector>

namespace eng {
class Templates;
}

namespace content::final_battle {

inline constexpr const char* kShadowTokenTag = "ShadowToken";

// The groups "Enemy Spawner (Up)" sends (above the line) and "Enemy Spawner (Down)" (below it).
std::vector<std::string> handGroupNames(bool below);

void registerFinalBattleTemplates(eng::Templates& templates);

// "MageMissle", "ShadowToken", "ShadowTokenArrow"; registers the templates first if needed.
std::vector<game::ObjectPooler::pool> finalBattlePools(eng::Templates& templates);

}  // namespace content::final_battle
