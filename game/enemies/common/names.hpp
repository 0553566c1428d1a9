#pragma once
// Tags, object names, pool tags and sound names that enemies, their shots and their spawners share.

#include <string_view>

namespace game::enemy_names {

// Tags
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kEnemyProyectileTag = "Enemy proyectile";
inline constexpr std::string_view kCharacterProyectileTag = "character proyectile";
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kHouseTag = "House";
inline constexpr std::string_view kRiftTag = "Rift";

// Object names and child paths
inline constexpr std::string_view kKickName = "Kick";
inline constexpr std::string_view kHealthSliderPath = "Canvas/Slider";
inline constexpr std::string_view kSpawnerUpName = "Enemy Spawner (Up)";
inline constexpr std::string_view kSpawnerDownName = "Enemy Spawner (Down)";

// Pool tags
inline constexpr std::string_view kHealTag = "Heal";

// Animation triggers of the common life cycle
inline constexpr std::string_view kSpawnTrigger = "Spawn";
inline constexpr std::string_view kAttackTrigger = "Attack";
inline constexpr std::string_view kDieTrigger = "Die";

// Kills counted towards the achievements stop here.
inline constexpr float kMaxCountedKills = 400;

}  // namespace game::enemy_names
