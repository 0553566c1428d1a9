#pragma once
// The Yeti's animation parameters and events, pool tags, templates and sounds, shared with its clips
// and content.

#include <string_view>

namespace game::yeti_names {

inline constexpr std::string_view kAttackTrigger = "Attack";
inline constexpr std::string_view kAttackEvent = "Attack";
inline constexpr std::string_view kPunchSoundEvent = "PunchSound";
inline constexpr std::string_view kOverEvent = "Over";

inline constexpr std::string_view kIcePunchTag = "IcePunch";
inline constexpr std::string_view kIceLanceTag = "IceLanceYeti";
// The bats it keeps about it are made from this template.
inline constexpr std::string_view kIceBatPrefab = "Prefabs/IceBat";

inline constexpr std::string_view kSpawnSound = "YetiSpawn";
inline constexpr std::string_view kAttackSound = "YetiAttack";
inline constexpr std::string_view kDeathSound = "YetiDeath";
inline constexpr std::string_view kPunchSound = "YetiPunch";

}  // namespace game::yeti_names
