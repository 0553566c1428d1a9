#pragma once
// Object names, paths and sound names the character and its helpers test or play. Tags and layers are
// the whole game's: game/core/tags.hpp and game/core/layers.hpp.

#include <string_view>

namespace game::names {

// Object names and paths
inline constexpr std::string_view kCharacterName = "Character";
inline constexpr std::string_view kJumpHeightName = "jumpHeight";
inline constexpr std::string_view kSilenceName = "Silence";
inline constexpr std::string_view kPauseButtonPath = "UI/Pause Interface/Pause Button";
inline constexpr std::string_view kLightHoldPath = "UI/HUD/PowersHud/Power/Power Light";
inline constexpr std::string_view kDarkHoldPath = "UI/HUD/PowersHud/Power/Power Dark";

// Sounds
inline constexpr std::string_view kRiftPassSound = "RiftPass";
inline constexpr std::string_view kHitSound = "BunnyHit";

}  // namespace game::names
