#pragma once
// The pickups every level has: pooled coin, crystal and heart tokens and the coin-group layouts,
// registered under "Prefabs/" + their pool tag; the heart an enemy may leave from its template
// ("Prefabs/HeartHeal"); the created pickup groups the token spawner brings; and
// their pools and spawners.

#include "game/core/object_pooler.hpp"

#include <string>
#include <vector>

namespace eng {
class Object;
class Templates;
}  // namespace eng

namespace content {

// The most hearts dropped by enemies that a stage can have out at once (the "Heal" pool).
inline constexpr int kHeartsOutAtOnce = 4;

void registerPickupTemplates(eng::Templates& templates);

// The created pickup groups (names below "Prefabs/") of the token spawner.
std::vector<std::string> pickupGroupNames();

// The pools of the dropped hearts, the coin and crystal tokens and the coin groups.
std::vector<game::ObjectPooler::pool> pickupPools(const eng::Templates& templates);

// Pickup spawners riding with the spawner places: coin groups handed out from the pool, and one
// created group at a time on the character's side of the line.
void addPickupSpawners(eng::Object& spawnPlaces);

}  // namespace content
