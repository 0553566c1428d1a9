#pragma once
// The Steampunk Portal Room's enemies as templates under "Prefabs/": the slime and the clockwork rabbit
// (also turned over for the mirrored world, " (Down)") and the groups of them the two timed stages send
// ("Steampunk/..."), their shots in containers, the pooled clockwork bomb, and the mage's floating eye
// and hand (their hands throw the Final Battle's "MageMissle").

#include <string>
#include <vector>

namespace eng {
class Templates;
}

namespace content::steampunk {

inline constexpr const char* kSlime = "Slime";
inline constexpr const char* kRabbit = "ClockworkRabbit";
inline constexpr const char* kMirrored = " (Down)";

// How long a bomb walks before it goes off, and how fast the shots fly, for the level's tuning.
inline constexpr float kBombFuseSeconds = 3.6f;

void registerSteampunkEnemyTemplates(eng::Templates& templates);

// The group templates (names below "Prefabs/") a spawner of that stage (1 or 2) and world sends.
std::vector<std::string> steampunkGroupNames(int stage, bool mirrored);

}  // namespace content::steampunk
