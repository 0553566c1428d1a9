#pragma once
// The physics layers. The invulnerability windows switch the character's contacts with the enemies'
// two layers off and on, which ends and renews those contacts: rifts, pickups, silence zones and
// "jumpHeight" sit on other layers, or a window would end a rift passage half-way.

#include <cstdint>

namespace game::layers {

inline constexpr int kCharacter = 8;
inline constexpr int kEnemy = 9;
// The player's projectiles fly on their own layer, so they still hit enemies while the character's
// contacts with them are off.
inline constexpr int kCharacterProyectile = 10;
// The floor line and the ceilings meet only the character's solid body: its trigger stays the one
// collider that rifts, pickups and enemies see, so each contact is heard once.
inline constexpr int kLevelBounds = 12;
inline constexpr int kEnemyShot = 15;

inline constexpr uint32_t maskOf(int layer) { return uint32_t(1) << layer; }
// The beam's ray sees the enemies only.
inline constexpr uint32_t kLaserMask = maskOf(kEnemy);

}  // namespace game::layers
