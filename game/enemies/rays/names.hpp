#pragma once
// Sounds, animation parameters and events of the ray emitters and their carriers.

#include <string_view>

namespace game::ray_names {

// Sounds
inline constexpr std::string_view kChargeSound = "ChargeSFX";
inline constexpr std::string_view kSparkSound = "SparkSFX";
inline constexpr std::string_view kLaserStartSound = "LaserStartSFX";
inline constexpr std::string_view kLaserLoopSound = "LaserLoopSFX";

// The beam's trigger, and the carrier's
inline constexpr std::string_view kStopRayTrigger = "StopRay";
inline constexpr std::string_view kInTrigger = "In";
inline constexpr std::string_view kEndTrigger = "End";

// Animation events
inline constexpr std::string_view kStartRayLoopEvent = "StartRayLoop";
inline constexpr std::string_view kStartRaysEvent = "StartRays";

}  // namespace game::ray_names
