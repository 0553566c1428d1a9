#pragma once
// The blue mage's animation parameters, events, pool tag and log lines, shared by its components and
// the Final Battle's content.

#include <string_view>

namespace game::blue_mage_names {

inline constexpr std::string_view kAttackTrigger = "Attack";  // a hand throws
inline constexpr std::string_view kSpawnTrigger = "Spawn";    // a portal opens, or closes

// Animation events of the portals' and hands' clips
inline constexpr std::string_view kSpawnDespawnHandTimeEvent = "SpawnDespawnHandTime";
inline constexpr std::string_view kRandomizePosEvent = "RandomizePos";

inline constexpr std::string_view kMageMissleTag = "MageMissle";
inline constexpr std::string_view kShadowMageName = "Head shadow";

}  // namespace game::blue_mage_names
