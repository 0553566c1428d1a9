#pragma once
// The Inner Jungle's boss as templates under "Prefabs/": the carnivorous plant ("CarnivorousPlant"),
// rooted on the line at the right of the screen with one head in each world, its poison clouds, its
// leaf spawner at the screen's right edge throwing the "SharpLeaf" shots in its own frame, and its
// bars (the boss bar over the screen, a small one by the lower head).
//
// Graph (on the plant, both heads hanging from it): Emerge (grows out of the line, "ActivateCollider")
// -> Idle (PlantIdle picks a move) -> Poison (draws breath, "ActivatePosion") -> Poison Hold ->
// Poison End on "Attack1End" ("DeactivatePoison") -> Idle; Idle -> Bite (rears, lunges across the
// screen at its heads' height: "TakeDamageBite") -> Idle; Idle -> Leaves (shakes: "ActivateLeaves",
// "DeactivateLeaves") -> Idle; any -> Death (wilts where it stands).

#include <string_view>

namespace eng {
class Templates;
}

namespace content::jungle {

inline constexpr std::string_view kCarnivorousPlant = "CarnivorousPlant";
inline constexpr float kPlantBossHealth = 100;

// Moments of the clips that tests and tuning read.
inline constexpr float kEmergeSeconds = 1.2f;
inline constexpr float kPoisonWindUp = 1.0f, kPoisonBreathAt = 0.8f;
inline constexpr float kPoisonEndSeconds = 1.2f;
inline constexpr float kBiteSeconds = 1.9f, kBiteSnapAt = 0.95f;
inline constexpr float kLeavesSeconds = 1.4f, kLeavesThrowAt = 0.5f;
inline constexpr float kPlantDeathSeconds = 2.5f;
// The storm: a leaf every 0.35 s for a little over 3 s.
inline constexpr float kLeafEvery = 0.35f, kLeafStormSeconds = 3.2f;
// Its lanes lie half a unit off the whole heights, so that one runs along each world's floor.
inline constexpr float kLeafLaneOffset = 0.5f;

void registerCarnivorousPlantTemplates(eng::Templates& templates);

}  // namespace content::jungle
