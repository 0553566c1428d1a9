#pragma once
// The Inner Jungle's plants as templates under "Prefabs/": the shooter plant (also turned over for the
// mirrored world, " (Down)") and the groups of them that the two timed stages send ("PlantGroup/..."),
// the pooled gyratory and biting plants, the poison seed in its container and the boss's sharp leaf.

#include <string>
#include <vector>

namespace eng {
class Templates;
}

namespace content::jungle {

inline constexpr const char* kShooterPlant = "ShooterPlant";
inline constexpr const char* kMirrored = " (Down)";

// How hard the plants are, for the level's tuning and its tests: a sharp carrot (3.2) fells a biting
// plant, two a gyratory one; a seed's poison lasts long enough to cost the next cast a heart only
// when it comes at once (with 1.2 s a player who casts every second paid for nearly every seed twice).
inline constexpr float kGyratoryPlantHealth = 6;
inline constexpr float kBitePlantHealth = 3;
inline constexpr float kSeedPoisonSeconds = 0.7f;
inline constexpr float kGyratoryPlantSpeed = 3;  // a biting plant is rooted: it stays where it came up

void registerPlantTemplates(eng::Templates& templates);

// The group templates (names below "Prefabs/") a spawner of that stage (1 or 2) and world sends.
std::vector<std::string> plantGroupNames(int stage, bool mirrored);

}  // namespace content::jungle
