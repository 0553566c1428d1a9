#pragma once
// The player's projectiles and hit sparks as object templates under "Prefabs/" + their pool tag, and the
// pool entries a level scene needs for them. A power pool is filled only when the run carries one of
// its power ids, in every stage.

#include "game/core/object_pooler.hpp"

#include <vector>

namespace eng {
class Templates;
class World;
}  // namespace eng

namespace content {

// "Prefabs/CarrotMissle", "Prefabs/RadishMissle", "Prefabs/KickReflect", "Prefabs/CollisionParticles".
void registerPlayerProjectiles(eng::Templates& templates);

// The four power pools, their templates registered first if they are not yet.
std::vector<game::ObjectPooler::pool> powerPools(eng::Templates& templates);

// Appends the power pools to the scene's pooler; called while the level scene is built, before the
// stage filter and the fill.
void addPowerPools(game::ObjectPooler& pooler, eng::World& world);

}  // namespace content
