#pragma once
// Object names, child paths and animation triggers that enemies, their shots and their spawners share.
// Tags and layers are the whole game's: game/core/tags.hpp and game/core/layers.hpp.

#include <string_view>

namespace game::enemy_names {

// Object names and child paths
inline constexpr std::string_view kHealthSliderPath = "Canvas/Slider";

// Animation triggers of the common life cycle
inline constexpr std::string_view kSpawnTrigger = "Spawn";
inline constexpr std::string_view kAttackTrigger = "Attack";
inline constexpr std::string_view kDieTrigger = "Die";

// Kills counted towards the achievements stop here.
inline constexpr float kMaxCountedKills = 400;

}  // namespace game::enemy_names
