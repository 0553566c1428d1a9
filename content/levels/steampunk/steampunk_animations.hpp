#pragma once
// The animation graphs of the Steampunk Portal Room's enemies, their shots and its boss. Built once,
// shared by every copy.
//
// Slime and clockwork rabbit: the common life cycle (Hidden -> Spawn -> Idle -> Attack -> Idle, any ->
// Die); the attack clip spits ("SlimeBall") or fires ("EnergyBall") before its wear ("Attack").
// Bomb: Walk (ticks, its fuse flashing) -> Explode ("Explode!"; "BlastSound" as it bursts, "Over" at the
// blast's end).
// Eye: Float -> Despawn. Its beam: Charge (a bead at the eye) -> Fire (shoots out, "PlayParticles")
// -> Fade ("Despawn"). Hand: Hover -> Despawn.
// Griffin: Spawn ("Spawn", "ActivateCollider") -> Idle -> Ray ("RayAttack") | Hand ("ShootOne" to
// "ShootThree") | Silence ("Silence") -> Idle; Idle -> Leave ("Despawn": "DeactivateCollider", then
// "Death" at its end) -> Spawn. Its laser: Beam (shoots out, "Deactivate" at its end). Silence field:
// Close In (slides onto the character's lane, faint until it stands) -> Hold.

#include "engine/animation/animation_graph.hpp"

#include <memory>

namespace content::steampunk {

std::shared_ptr<const eng::AnimationGraph> slimeGraph();
std::shared_ptr<const eng::AnimationGraph> rabbitGraph();
std::shared_ptr<const eng::AnimationGraph> bombGraph();
std::shared_ptr<const eng::AnimationGraph> mageEyeGraph();
std::shared_ptr<const eng::AnimationGraph> eyeBeamGraph();
std::shared_ptr<const eng::AnimationGraph> mageHandGraph();
std::shared_ptr<const eng::AnimationGraph> griffinGraph();
std::shared_ptr<const eng::AnimationGraph> griffinLaserGraph();
std::shared_ptr<const eng::AnimationGraph> silenceFieldGraph(float restX);
// A shot's throb: its scale swells and settles, nothing else, so its flight is its own.
std::shared_ptr<const eng::AnimationGraph> throbGraph();

// Moments of the clips that tests and tuning read.
inline constexpr float kSpawnLength = 0.5f;
inline constexpr float kIdleLength = 1.4f;
inline constexpr float kAttackLength = 0.9f;
inline constexpr float kCountdownStart = 1.0f;  // into the idle clip, the next attack's countdown starts
inline constexpr float kShotTime = 0.35f;
inline constexpr float kWearTime = 0.45f;
inline constexpr float kDieLength = 0.6f;
inline constexpr float kBlastLength = 0.6f;
inline constexpr float kBeamChargeLength = 0.5f;
inline constexpr float kBeamFadeLength = 1.0f;
inline constexpr float kGriffinSpawnLength = 0.8f;
inline constexpr float kGriffinRayLength = 1.3f;
inline constexpr float kGriffinRayTime = 0.7f;   // the laser leaves after this much charging
inline constexpr float kGriffinFanLength = 1.0f;
inline constexpr float kGriffinSilenceLength = 0.9f;
inline constexpr float kGriffinLeaveLength = 0.8f;
inline constexpr float kLaserLength = 1.6f;
inline constexpr float kSilenceCloseInLength = 1.6f;
inline constexpr float kSilenceSlide = 6.0f;  // how far right of its place a field starts

}  // namespace content::steampunk
