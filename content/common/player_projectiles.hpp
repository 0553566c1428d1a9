#pragma once
// The player's projectiles and hit sparks as object templates under "Prefabs/" + their pool tag, and the
// pool entries a level scene needs for them. A power pool is filled only when the run carries one of
// its power ids, in every stage.

#include "game/core/object_pooler.hpp"

#include <vector>

namespace eng {
class Templates;
}  // namespace eng

namespace content {

// "Prefabs/CarrotMissle", "Prefabs/RadishMissle", "Prefabs/KickReflect", "Prefabs/CollisionParticles".
void registerPlayerProjectiles(eng::Templates& templates);

// The four power pools, from the templates registered at start-up.
std::vector<game::ObjectPooler::pool> powerPools(const eng::Templates& templates);

}  // namespace content
