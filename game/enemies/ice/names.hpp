#pragma once
// Sounds, pool tags and animation parameters the ice creatures share with their clips and content.

#include <string_view>

namespace game::ice_names {

// Sounds
inline constexpr std::string_view kBatCrumbleSound = "IceBatCrumble";
inline constexpr std::string_view kGolemSpawnSound = "IceGolemspawn";
inline constexpr std::string_view kGolemAttackSound = "IceGolemAttack";
inline constexpr std::string_view kGolemDeathSound = "IceGolemdeath";
inline constexpr std::string_view kSnakeWarningSound = "SnakeWarning";
inline constexpr std::string_view kSnakeHissSound = "SnakeHiss";

// Pool tags
inline constexpr std::string_view kSnakeWarningTag = "SnakeWarning";
inline constexpr std::string_view kSnakeTag = "Snake";

// Animation parameters of the boulders (the bat and the golem use the common life cycle's)
inline constexpr std::string_view kBoulderSpawnTrigger = "Spawn";
inline constexpr std::string_view kBoulderBreakTrigger = "Break";

// Animation events of the golem's clips
inline constexpr std::string_view kThrowBouldersEvent = "ThrowBoulders";

}  // namespace game::ice_names
