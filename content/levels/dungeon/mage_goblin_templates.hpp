#pragma once
// The Dungeon's boss as templates under "Prefabs/": the mage goblin ("MageGoblin": container, body
// with its health, box collider, three-part bar and graph) and his aimed fire ball in its pooled
// container ("GoblinFireBall").
//
// Graph: Spawn (rises out of green smoke, "ActivateCollider") -> Idle -> Attack (the throw:
// "Attack") or Invoke (both arms up) -> Idle; Idle -> Despawn (sinks away: "DeactivateCollider") ->
// Spawn on the character's side; any -> Die.

#include <string_view>

namespace eng {
class Templates;
}

namespace content::dungeon {

inline constexpr std::string_view kMageGoblin = "MageGoblin";
// His own wear (5 a fire ball, 10 a summoning) alone ends him in under two minutes: short enough for
// a player who keeps dodging, long enough that one who only waits is worn out first.
inline constexpr float kMageFullHealth = 140;
inline constexpr float kMageSpawnSeconds = 0.9f;
inline constexpr float kMageAttackSeconds = 0.7f;
inline constexpr float kMageThrowTime = 0.4f;
inline constexpr float kMageLeaveSeconds = 0.7f;
inline constexpr float kMageDeathSeconds = 2.0f;

void registerMageGoblinTemplates(eng::Templates& templates);

}  // namespace content::dungeon
