#pragma once
// Sounds, pool tags and animation events the slimes share with their clips and content.

#include <string_view>

namespace game::slime_names {

// Sounds
inline constexpr std::string_view kPreSpawnSound = "SlimePreSpawn";
inline constexpr std::string_view kSpawnSound = "SlimeSpawn";
inline constexpr std::string_view kDeathSound = "SlimeDeath";

// Pool tags
inline constexpr std::string_view kSlimeBallTag = "SlimeBall";

// Animation events of the slime's clips
inline constexpr std::string_view kSlimeBallEvent = "SlimeBall";
inline constexpr std::string_view kSpawnSoundEvent = "PLaySpawnSound";
inline constexpr std::string_view kDeathSoundEvent = "PLayDeathSound";

}  // namespace game::slime_names
