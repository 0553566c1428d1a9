/*
 * Gives the plant clips and templates one shared set of sprite paths and world sizes, so that a
 * picture and its size are changed in one place.
 */
#pragma once
// Where the plants' pictures are (under assets/), and their sizes in world units (108 reference
// pixels to the unit, see assets/README.md).

#include "engine/core/math.hpp"

namespace content::jungle::plant_art {

inline constexpr const char* kShooterPlant = "sprites/plants/shooter_plant.svg";
inline constexpr const char* kShooterPlantSpit = "sprites/plants/shooter_plant_spit.svg";
inline constexpr const char* kPoisonSeed = "sprites/plants/poison_seed.svg";
inline constexpr const char* kPoisonSplat = "sprites/plants/poison_splat.svg";
inline constexpr const char* kSharpLeaf = "sprites/plants/sharp_leaf.svg";
inline constexpr const char* kGyratoryPlant = "sprites/plants/gyratory_plant.svg";
inline constexpr const char* kBitePlant = "sprites/plants/bite_plant.svg";
inline constexpr const char* kBitePlantSnap = "sprites/plants/bite_plant_snap.svg";

// The float literal matters: 160 / 108 in integers would give 1, not about 1.48.
inline constexpr eng::Vec2 kShooterPlantSize{160.0f / 108, 160.0f / 108};
inline constexpr eng::Vec2 kPoisonSeedSize{48.0f / 108, 48.0f / 108};
inline constexpr eng::Vec2 kPoisonSplatSize{64.0f / 108, 64.0f / 108};
inline constexpr eng::Vec2 kSharpLeafSize{128.0f / 108, 52.0f / 108};
inline constexpr eng::Vec2 kGyratoryPlantSize{128.0f / 108, 128.0f / 108};
// Drawn at three quarters scale, about 0.89 by 1.11 units. Half that height is the 0.56 at which
// the level's spawner places its middle, so the two must change together to keep the roots on the
// line.
inline constexpr eng::Vec2 kBitePlantSize{0.75f * 128 / 108, 0.75f * 160 / 108};

}  // namespace content::jungle::plant_art
