#pragma once
// Sounds, pool tags, animation parameters and events the goblins share with their clips and content.

#include <string_view>

namespace game::goblin_names {

// Sounds
inline constexpr std::string_view kGoblinSpawnSound = "Goblin Spawn";
inline constexpr std::string_view kGoblinHitSound = "Goblin Hit";
inline constexpr std::string_view kGoblinDeathSound = "Goblin Death";
inline constexpr std::string_view kGoblinShieldHitSound = "Goblin Shield Hit";
inline constexpr std::string_view kTrollSpawnSound = "Troll_Spawn";
inline constexpr std::string_view kTrollAttackSound = "Troll_Attack";
inline constexpr std::string_view kTrollDeathSound = "Troll_Death";

// Pool tags
inline constexpr std::string_view kArrowTag = "arrow";
inline constexpr std::string_view kSlimeSlashTag = "SlimeSlash";

// Animation parameters
inline constexpr std::string_view kDespawnTrigger = "Despawn";
inline constexpr std::string_view kAttackTypeFloat = "AttackType";

// Animation events of the goblins' clips
inline constexpr std::string_view kArrowEvent = "Arrow";
inline constexpr std::string_view kSpawnEnemiesEvent = "SpawnEnemies";
inline constexpr std::string_view kLevelOverEvent = "LevelOver";
inline constexpr std::string_view kDieEvent = "Die";

// The shaman's child that holds its summons
inline constexpr std::string_view kSummonContainerName = "SummonContainer";

}  // namespace game::goblin_names
