#pragma once
// The Wyrm's animation parameters and events, pool tags, sounds and log texts, shared with its clips and
// content.

#include <string_view>

namespace game::wyrm_names {

// The Wyrm's own parameters
inline constexpr std::string_view kShootTrigger = "Shoot";
inline constexpr std::string_view kRayTrigger = "Ray";
inline constexpr std::string_view kRiftTrigger = "Rift";
inline constexpr std::string_view kIceFlag = "Ice";
inline constexpr std::string_view kThunderFlag = "Thunder";
// Its portals', its ice formation's and its electric ball's
inline constexpr std::string_view kChangeTrigger = "Change";
inline constexpr std::string_view kRestartTrigger = "Restart";
inline constexpr std::string_view kShatterTrigger = "Shatter";
inline constexpr std::string_view kHitTrigger = "Hit";

// The Wyrm's animation events
inline constexpr std::string_view kShootEvent = "Shoot";
inline constexpr std::string_view kRayEvent = "Ray";
inline constexpr std::string_view kRiftAttackEvent = "RiftAttack";
inline constexpr std::string_view kNewPortalEvent = "NewPortal";
inline constexpr std::string_view kDeactivatePortalAfterDeathEvent = "DeactivatePortalAfterDeath";
inline constexpr std::string_view kDeathEvent = "Death";
inline constexpr std::string_view kChangePortalEvent = "ChangePortal";
inline constexpr std::string_view kDeactivateEvent = "Deactivate";
inline constexpr std::string_view kShatterSoundEvent = "ShatterSound";
inline constexpr std::string_view kDestroyedEvent = "Destroyed";

// Pool tags
inline constexpr std::string_view kBossFireBallTag = "BossFireBall";
inline constexpr std::string_view kBossElectricBallTag = "BossElectricBall";

// Sounds and log texts
inline constexpr std::string_view kIceShatterSound = "IceShatter";
inline constexpr std::string_view kNoFireBallLog = "no fireball cs";

}  // namespace game::wyrm_names
