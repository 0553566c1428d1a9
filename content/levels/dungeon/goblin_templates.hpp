#pragma once
// The Dungeon's goblins as templates under "Prefabs/": the archer and the shield bearer (each also
// turned over for the mirrored world, " (Down)"), the shamans in their holders, the mage goblin's
// troll, the arrow and the troll's slash in their pooled containers, and the herds the two timed
// stages send ("GoblinHerd/...").

#include <string>
#include <vector>

namespace eng {
class Templates;
}

namespace content::dungeon {

inline constexpr const char* kArcherGoblin = "ArcherGoblin";
inline constexpr const char* kShieldGoblin = "ShieldGoblin";
inline constexpr const char* kShamanGoblin = "ShamanGoblin";
inline constexpr const char* kTrollGoblin = "TrollGoblin";
inline constexpr const char* kMirrored = " (Down)";

// The shaman's summons in each world: templates that report to no spawner.
std::vector<std::string> shamanSummons(bool mirrored);

void registerGoblinTemplates(eng::Templates& templates);

// The herd templates (names below "Prefabs/") a spawner of that stage (1 or 2) and world sends.
std::vector<std::string> goblinHerdNames(int stage, bool mirrored);

}  // namespace content::dungeon
