#pragma once
// The Library's enemies: the three spell books, their shots in pooled containers, and the groups the
// two timed stages send, all registered under "Prefabs/..." resource paths. The shot containers are
// registered under "Prefabs/" + their pool tag, as the level's pool list looks them up.

#include <string>
#include <vector>

namespace eng {
class Object;
class Templates;
}  // namespace eng

namespace content {

void registerLibraryEnemyTemplates(eng::Templates& templates);

// The group templates (names below "Prefabs/") a spawner of that stage (1 or 2) and half sends.
std::vector<std::string> libraryGroupNames(int stage, bool mirrored);

}  // namespace content
