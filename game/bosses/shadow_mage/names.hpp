#pragma once
// The Shadow Mage's animation parameters, events, sounds and template names, shared by its components
// and the Final Battle's content.

#include <string_view>

namespace game::shadow_mage_names {

inline constexpr std::string_view kTransformTrigger = "Transform";
inline constexpr std::string_view kDeathTrigger = "Death";
inline constexpr std::string_view kEndLoopTrigger = "EndLoop";  // the laser closes
inline constexpr std::string_view kBreakTrigger = "Break";
inline constexpr std::string_view kRestoreTrigger = "Restore";
inline constexpr std::string_view kAttackTrigger = "Attack";
inline constexpr std::string_view kSpawnTrigger = "Spawn";

// Animation events
inline constexpr std::string_view kFadeToWhiteEvent = "FadeToWhite";
inline constexpr std::string_view kDissolveEvent = "Dissolve";
inline constexpr std::string_view kSpawnDespawnHandTimeEvent = "SpawnDespawnHandTime";

// Sounds
inline constexpr std::string_view kTransformSound = "MageTransform";
inline constexpr std::string_view kLaserSound = "MageLaser";
inline constexpr std::string_view kShieldUpSound = "MageShieldUp";
inline constexpr std::string_view kShieldBreakSound = "MageShieldBreak";
inline constexpr std::string_view kHandPortalSound = "MageHandPortal";

inline constexpr std::string_view kMageName = "Head shadow";
inline constexpr std::string_view kMissilePrefab = "Prefabs/MageShadowMissle";

}  // namespace game::shadow_mage_names
