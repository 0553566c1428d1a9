#pragma once
// The animation graphs of the Inner Jungle's plants and their shots. Built once, shared by every copy.
//
// Shooter plant: Hidden -> Spawn (sprouts) -> Idle (sways; "AttackTime" each loop) -> Attack (puffs
// up and spits: "Peashooter", then the wear "Attack") -> Idle; any -> Die ("Despawned", "Over").
// Seed: "seed idle" (throbs) -> Destroy (splats; "DestroyPoison" at its end). Its clips leave the
// seed's turn alone: the turn is its aim.
// Gyratory plant: Spin (turns, snapping: "SFXPLantBite" each turn); any -> Die (wilts).
// Bite plant: Bite (snaps its jaws: "SFXPLantBite"); any -> Die (wilts).
// Leaf: Flutter.

#include "engine/animation/animation_graph.hpp"

#include <memory>

namespace content::jungle {

std::shared_ptr<const eng::AnimationGraph> shooterPlantGraph();
std::shared_ptr<const eng::AnimationGraph> poisonSeedGraph();
std::shared_ptr<const eng::AnimationGraph> gyratoryPlantGraph();
std::shared_ptr<const eng::AnimationGraph> bitePlantGraph();
std::shared_ptr<const eng::AnimationGraph> sharpLeafGraph();

// Moments of the clips that tests and tuning read.
inline constexpr float kPlantSpawnLength = 0.4f;
inline constexpr float kPlantIdleLength = 4.4f;
// A shooter plant sways four seconds after each spit before its next attack's countdown starts: a
// plant spits about every five seconds, so a player flying through its band has time to leave it, and
// it stands long enough to be shot at (its three spits wear it out whatever the player does).
inline constexpr float kPlantAttackTimeAt = 4.0f;
inline constexpr float kPlantAttackLength = 0.6f;
inline constexpr float kPlantSpitTime = 0.3f;
inline constexpr float kPlantWearTime = 0.4f;
inline constexpr float kPlantDieLength = 0.6f;
inline constexpr float kSeedDestroyLength = 0.25f;
inline constexpr float kGyratorySpinLength = 0.8f;
inline constexpr float kBiteLength = 0.9f;

}  // namespace content::jungle
