#pragma once
// Pool tags, animation parameters and events the mage's floating eyes and hands share with their
// clips and content.

#include <string_view>

namespace game::mage_eye_names {

// Pool tags
inline constexpr std::string_view kEyeTag = "MageEye";
inline constexpr std::string_view kHandTag = "MageHand";
inline constexpr std::string_view kMissleTag = "MageMissle";

// Animation parameters
inline constexpr std::string_view kDespawnTrigger = "Despawn";

// Animation events of the beam's clip
inline constexpr std::string_view kPlayParticlesEvent = "PlayParticles";

}  // namespace game::mage_eye_names
