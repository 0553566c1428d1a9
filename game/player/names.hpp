#pragma once
// Tags, object names, paths and sound names the character and its helpers test or play.

#include <string_view>

namespace game::names {

// Tags
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kRiftTag = "Rift";
inline constexpr std::string_view kCoinTag = "Coin";
inline constexpr std::string_view kCrystalTag = "Crystal";
inline constexpr std::string_view kHeartTag = "Heart";
inline constexpr std::string_view kEnemyTag = "Enemy";
inline constexpr std::string_view kEnemyProyectileTag = "Enemy proyectile";
inline constexpr std::string_view kManaBarTag = "ManaBar";

// Object names and paths
inline constexpr std::string_view kCharacterName = "Character";
inline constexpr std::string_view kJumpHeightName = "jumpHeight";
inline constexpr std::string_view kSilenceName = "Silence";
inline constexpr std::string_view kPauseButtonPath = "UI/Pause Interface/Pause Button";

// Sounds
inline constexpr std::string_view kRiftPassSound = "RiftPass";
inline constexpr std::string_view kHitSound = "BunnyHit";

// Physics layers: the character, enemies, enemy shots. The invulnerability windows switch the character's
// contacts with the last two off and on, which ends and renews those contacts: rifts, pick-ups, silence
// zones and "jumpHeight" must sit on other layers, or a window would end a rift passage half-way.
inline constexpr int kCharacterLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kEnemyShotLayer = 15;

}  // namespace game::names
