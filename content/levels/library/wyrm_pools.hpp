#pragma once
// The pools the Wyrm's fight needs, for the Library's ObjectPooler: filled in the boss stage only.

#include "game/core/object_pooler.hpp"

#include <vector>

namespace eng {
class Templates;
class World;
}  // namespace eng

namespace content {

// The fire and electric ball pools; the Wyrm's templates ("Prefabs/Wyrm" and its shots) are
// registered first if they are not yet, so the boss stage can create the Wyrm.
std::vector<game::ObjectPooler::pool> wyrmPools(eng::Templates& templates);

// Appends them to the scene's pooler; called while the level scene is built, before the stage filter
// and the fill.
void addWyrmPools(game::ObjectPooler& pooler, eng::World& world);

}  // namespace content
