#pragma once
// The animation graphs of the Library's spell books and their shots. Built once, shared by every copy.
//
// Book: Hidden -> Spawn (pop in) -> Idle (bob; "AttackTime" each loop) -> Attack (squash, pages open;
// the shot at 0.2 s, the wear "Attack" at 0.3 s) -> Idle; Idle -> Hurt (red flash) -> Idle; any -> Die
// (spin and fade; "Despawned" at its start, "Over" at its end).

#include "engine/animation/animation_graph.hpp"

#include <memory>
#include <string>

namespace content {

enum class BookElement { Fire, Ice, Electric };

// The shot method the attack clip calls: "FireBall", "IceLance" or "ElectricBall".
std::string shotEventOf(BookElement element);
std::string closedSpriteOf(BookElement element);
std::string openSpriteOf(BookElement element);

std::shared_ptr<const eng::AnimationGraph> bookGraph(BookElement element);
// "Fireball" (flicker) -> "hit" (burst; "HitEnd" at its end).
std::shared_ptr<const eng::AnimationGraph> fireballGraph();
// Crackle -> "Hit" (burst; "Destroyed" at its end).
std::shared_ptr<const eng::AnimationGraph> electricBallGraph();
// A cold shimmer while the lance flies.
std::shared_ptr<const eng::AnimationGraph> iceLanceGraph();

// Moments of the clips that tests and tuning read.
inline constexpr float kBookIdleLength = 1.2f;
inline constexpr float kBookCountdownStart = 0.5f;  // into the idle clip
inline constexpr float kBookAttackLength = 0.5f;
inline constexpr float kBookShotTime = 0.2f;
inline constexpr float kBookWearTime = 0.3f;
inline constexpr float kBookDieLength = 0.6f;
inline constexpr float kFireballBurstLength = 0.4f;
inline constexpr float kElectricBurstLength = 0.3f;

}  // namespace content
