#pragma once
// Animation parameters and events every boss shares with its clips and content. A boss's own names sit
// in its folder (game/bosses/wyrm/names.hpp).

#include <string_view>

namespace game::boss_names {

// Animation parameters every side-following boss uses
inline constexpr std::string_view kDespawnTrigger = "Despawn";
inline constexpr std::string_view kDieTrigger = "Die";
inline constexpr std::string_view kHasAttackedOnce = "hasAttackedOnce";

// Animation events every boss offers its clips
inline constexpr std::string_view kDeactivateColliderEvent = "DeactivateCollider";
inline constexpr std::string_view kActivateColliderEvent = "ActivateCollider";

}  // namespace game::boss_names
