#pragma once
// The animation graphs of the Frozen Room's creatures and the Yeti. Built once, shared by every copy.
//
// Bat: Flap (loops) -> Die ("Die": crumbles). Golem: the life cycle (hidden, spawn, idle calling
// "AttackTime", attack calling "ThrowBoulders" then the wear "Attack", death calling "Despawned" and,
// at its end, "Over"). Boulder: Hidden -> Spawn ("Spawn") -> Idle; any -> Break ("Break"). Snake:
// a wriggle. Yeti: Spawn ("ActivateCollider") -> Idle -> Attack ("Attack", the volley) -> Idle; Idle ->
// Despawn ("DeactivateCollider") -> Spawn; any -> Die. Fist: a crack, the burst ("PunchSound"), the
// way back and "Over" at its end.

#include "engine/animation/animation_graph.hpp"

#include <memory>

namespace content::frozen_room {

std::shared_ptr<const eng::AnimationGraph> batGraph();
std::shared_ptr<const eng::AnimationGraph> golemGraph();
std::shared_ptr<const eng::AnimationGraph> boulderGraph();
std::shared_ptr<const eng::AnimationGraph> snakeGraph();
std::shared_ptr<const eng::AnimationGraph> yetiGraph();
// The fist's own picture and hit area: it grows out of its root.
std::shared_ptr<const eng::AnimationGraph> fistGraph();
// The crack the fist comes through: it glows before the burst.
std::shared_ptr<const eng::AnimationGraph> fistCrackGraph();

// Moments of the clips that tests and tuning read.
inline constexpr float kGolemAttackLength = 0.9f;
inline constexpr float kGolemThrowTime = 0.35f;
inline constexpr float kGolemWearTime = 0.6f;
inline constexpr float kGolemDieLength = 0.9f;
inline constexpr float kYetiAttackLength = 0.9f;
inline constexpr float kYetiThrowTime = 0.5f;
inline constexpr float kYetiLeaveLength = 0.6f;
inline constexpr float kYetiSpawnLength = 0.7f;
// The fist shows where it will come through for this long before it bursts out.
inline constexpr float kFistWarnTime = 0.85f;
inline constexpr float kFistLength = 1.6f;

}  // namespace content::frozen_room
