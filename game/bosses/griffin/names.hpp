#pragma once
// The clockwork griffin's animation parameters, events, sounds, pool tags and object names, shared by
// its components and the Steampunk Portal Room's content.

#include <string_view>

namespace game::griffin_names {

// Animation triggers (its leave and death trigger is the shared "Despawn")
inline constexpr std::string_view kRayAttackTrigger = "RayAttack";
inline constexpr std::string_view kHandAttackTrigger = "HandAttack";
inline constexpr std::string_view kSilenceTrigger = "Silence";

// Animation events of its clips
inline constexpr std::string_view kRayAttackEvent = "RayAttack";
inline constexpr std::string_view kShootOneEvent = "ShootOne";
inline constexpr std::string_view kShootTwoEvent = "ShootTwo";
inline constexpr std::string_view kShootThreeEvent = "ShootThree";
inline constexpr std::string_view kSilenceEvent = "Silence";
inline constexpr std::string_view kSpawnEvent = "Spawn";
inline constexpr std::string_view kDeathEvent = "Death";

// Sounds
inline constexpr std::string_view kLaserSound = "ClockworkGrififnLaser";
inline constexpr std::string_view kSilenceSound = "ClockworkGrififnSilence";
inline constexpr std::string_view kSilenceOffSound = "ClockworkGrififnSilenceOff";

// Pool tags
inline constexpr std::string_view kEnergyBallsTag = "EnergyBalls";
inline constexpr std::string_view kBallShotTag = "GriffinBallsProyectiles";

// Object names: both fields carry the name the character is silenced by.
inline constexpr std::string_view kSilenceFieldName = "Silence";

}  // namespace game::griffin_names
