#pragma once
// Sounds, pool tags, animation parameters and events the plants share with their clips and content.

#include <string_view>

namespace game::plant_names {

// Sounds
inline constexpr std::string_view kPlantSpawnSound = "Plant Spawn";
inline constexpr std::string_view kPlantShootSound = "PlantShoot";
inline constexpr std::string_view kPlantDeathSound = "BookDeSpawn";
inline constexpr std::string_view kPlantBiteSound = "Plant Bite";

// Pool tags
inline constexpr std::string_view kPoisonTag = "Poison";
inline constexpr std::string_view kSharpLeafTag = "SharpLeaf";
inline constexpr std::string_view kGyratoryPlantTag = "GyratoryPlant";
inline constexpr std::string_view kBitePlantTag = "BitePlant";

// Animation parameters
inline constexpr std::string_view kSeedIdleState = "seed idle";
inline constexpr std::string_view kDestroyTrigger = "Destroy";

// Animation events of the plants' clips
inline constexpr std::string_view kPeashooterEvent = "Peashooter";
inline constexpr std::string_view kDestroyPoisonEvent = "DestroyPoison";
inline constexpr std::string_view kPlantBiteEvent = "SFXPLantBite";

// Children of the shooter plant
inline constexpr std::string_view kShootingPointName = "ShootingPoint";
inline constexpr std::string_view kCanvasName = "Canvas";

}  // namespace game::plant_names
