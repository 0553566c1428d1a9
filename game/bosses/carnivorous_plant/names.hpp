#pragma once
// The carnivorous plant's animation parameters and events, sounds and pool tags, shared with its clips
// and content.

#include <string_view>

namespace game::carnivorous_plant_names {

// The plant's parameters
inline constexpr std::string_view kPoisonTrigger = "Attack1";
inline constexpr std::string_view kBiteTrigger = "Attack2";
inline constexpr std::string_view kLeavesTrigger = "Attack3";
inline constexpr std::string_view kPoisonEndTrigger = "Attack1End";
inline constexpr std::string_view kDeathTrigger = "Death";
// The poison cloud's
inline constexpr std::string_view kCloudEndTrigger = "End";

// The plant's animation events
inline constexpr std::string_view kActivatePoisonEvent = "ActivatePosion";
inline constexpr std::string_view kDeactivatePoisonEvent = "DeactivatePoison";
inline constexpr std::string_view kBiteEvent = "TakeDamageBite";
inline constexpr std::string_view kActivateLeavesEvent = "ActivateLeaves";
inline constexpr std::string_view kDeactivateLeavesEvent = "DeactivateLeaves";
// The cloud's end clip: it stops breathing out while the last of it drifts away.
inline constexpr std::string_view kCloudFadeEvent = "FadeCloud";

// Sounds
inline constexpr std::string_view kDeathSound = "CP_Death";
inline constexpr std::string_view kPoisonStartSound = "CP_PoisonStart";
inline constexpr std::string_view kBiteSound = "CP_BiteAttack";
inline constexpr std::string_view kLeavesSound = "CP_RustleAttack";
inline constexpr std::string_view kPoisonLoopSound = "CP_PosionLoop";

}  // namespace game::carnivorous_plant_names
