#pragma once
// The animation graphs of the Dungeon's goblins and their shots. Built once, shared by every copy.
//
// Archer: Hidden -> Spawn (springs up) -> Idle (sways; "AttackTime" each loop) -> Attack (draws and
// looses: "Arrow", then the wear "Attack") -> Idle; any -> Die ("Despawned", then "Over").
// Shield bearer: Hidden -> Spawn -> Idle (braced behind the shield); any -> Despawn ("Despawned",
// "Over" at the end, long enough for its collider to blink).
// Shaman: Hidden -> Spawn -> Idle -> Attack (raises the staff: "SpawnEnemies") -> Idle; any -> Die
// ("Over" at its end) -> Hidden; any -> Despawn ("LevelOver" at its end) -> Hidden.
// Troll: Spawn (stomps in) -> Idle -> Slash 1 or Slash 2 by "AttackType" (both call "Attack") ->
// Idle; any -> Die ("Die" at its end).

#include "engine/animation/animation_graph.hpp"

#include <memory>

namespace content::dungeon {

std::shared_ptr<const eng::AnimationGraph> archerGraph();
std::shared_ptr<const eng::AnimationGraph> shieldGoblinGraph();
std::shared_ptr<const eng::AnimationGraph> shamanGraph();
std::shared_ptr<const eng::AnimationGraph> trollGraph();
// The slash's shimmer as it flies.
std::shared_ptr<const eng::AnimationGraph> slashGraph();
// The money bag's bob over the shaman.
std::shared_ptr<const eng::AnimationGraph> moneyBagGraph();

// Moments of the clips that tests and tuning read.
inline constexpr float kGoblinSpawnLength = 0.35f;
inline constexpr float kArcherIdleLength = 1.0f;
// An archer takes its aim this far into its idle sway before its countdown starts.
inline constexpr float kArcherAimTime = 0.8f;
inline constexpr float kArcherAttackLength = 0.6f;
inline constexpr float kArcherArrowTime = 0.3f;
inline constexpr float kArcherWearTime = 0.4f;
inline constexpr float kGoblinDieLength = 0.6f;
inline constexpr float kShieldDespawnLength = 0.9f;
inline constexpr float kShamanAttackLength = 0.8f;
inline constexpr float kShamanSummonTime = 0.45f;
inline constexpr float kShamanDieLength = 0.7f;
inline constexpr float kShamanDespawnLength = 0.6f;
inline constexpr float kTrollSpawnLength = 0.5f;
inline constexpr float kTrollSlashLength = 0.9f;
inline constexpr float kTrollHitTime = 0.5f;
inline constexpr float kTrollDieLength = 1.0f;

}  // namespace content::dungeon
