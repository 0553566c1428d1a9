#pragma once
// The Library's pickups: pooled coin, crystal and heart tokens and the coin-group layouts, registered
// under "Prefabs/" + their pool tag; and the created pickup groups the token spawner brings.

#include <string>
#include <vector>

namespace eng {
class Object;
class Templates;
}  // namespace eng

namespace content {

void registerLibraryPickupTemplates(eng::Templates& templates);

// The created pickup groups (names below "Prefabs/") of the token spawner.
std::vector<std::string> libraryPickupGroupNames();

// Pickup spawners riding with the spawner places: coin groups handed out from the pool, and one
// created group at a time on the character's side of the line.
void addLibraryPickupSpawners(eng::Object& spawnPlaces);

}  // namespace content
