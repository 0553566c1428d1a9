#pragma once
// The pool entries the Library's enemies and pickups need: the book shots in their containers, the
// heal dropped by enemies, the coin and crystal tokens and the coin groups. Their templates must be
// registered first (registerLibraryEnemyTemplates, registerLibraryPickupTemplates).

#include "game/core/object_pooler.hpp"

#include <vector>

namespace eng {
class Templates;
}

namespace content {

// The most hearts dropped by enemies that a stage can have out at once (the "Heal" pool).
inline constexpr int kLibraryHeartsOutAtOnce = 4;

// Both template sets at once, for the level scene's start.
void registerLibraryEnemyAndPickupTemplates(eng::Templates& templates);

std::vector<game::ObjectPooler::pool> libraryEnemyAndPickupPools(const eng::Templates& templates);

}  // namespace content
