#pragma once
// The tags objects carry, the pool tags every subsystem hands out or looks for, and the object names
// found across subsystems. Saved scenes, authored
// templates and the pools' "Prefabs/" names rely on these strings letter for letter.

#include <string_view>

namespace game::tags {

// Object tags
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kEnemyProyectile = "Enemy proyectile";
inline constexpr std::string_view kCharacterProyectile = "character proyectile";
inline constexpr std::string_view kHouse = "House";
inline constexpr std::string_view kRift = "Rift";
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kCrystal = "Crystal";
inline constexpr std::string_view kHeart = "Heart";
inline constexpr std::string_view kManaBar = "ManaBar";
inline constexpr std::string_view kFinalBossToken = "FinalBossToken";
// Enemy shots the tier-3 light beam draws through (a tag of its own, not "Enemy proyectile").
inline constexpr std::string_view kBeamPasses = "EnemyProyectile";

// Pool tags of the player's powers
inline constexpr std::string_view kCarrotMissle = "CarrotMissle";
inline constexpr std::string_view kRadishMissle = "RadishMissle";
inline constexpr std::string_view kKickReflect = "KickReflect";
inline constexpr std::string_view kCollisionParticles = "CollisionParticles";
inline constexpr std::string_view kShadowTokenArrow = "ShadowTokenArrow";
// The heart an enemy drops
inline constexpr std::string_view kHeal = "Heal";

// Object names looked up across subsystems
// The kick's hit area, found by enemy shots.
inline constexpr std::string_view kKickName = "Kick";
// The stage's spawner places on each side of the line, which its enemies find by name.
inline constexpr std::string_view kSpawnerUp = "Enemy Spawner (Up)";
inline constexpr std::string_view kSpawnerDown = "Enemy Spawner (Down)";

}  // namespace game::tags
