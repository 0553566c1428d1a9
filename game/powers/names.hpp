#pragma once
// Object paths, sounds and log texts of the powers and the player's projectiles. Their pool tags are the
// whole game's: game/core/tags.hpp.

#include <string_view>

namespace game::power_names {

// Sounds
inline constexpr std::string_view kMissileSound = "MagicMissle";
inline constexpr std::string_view kDefenceSound = "MagicDefence";
inline constexpr std::string_view kRadishSound = "RadishMissle";

// Log texts
inline constexpr std::string_view kSpellError = "spell error";
inline constexpr std::string_view kShouldSpawnParticles = "should Spawn Particles";
inline constexpr std::string_view kNoObjectPooler = "no objectPooler";
inline constexpr std::string_view kHoldPowerLight = "using  hold power light";
inline constexpr std::string_view kHoldPowerDark = "using  hold power dark";

}  // namespace game::power_names
