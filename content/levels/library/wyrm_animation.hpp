#pragma once
// The animation graphs of the Wyrm and of its portals, attacks and shots. Built once, shared by every
// copy; the clips call the components' events at the moments noted beside them.

#include "engine/animation/animation_graph.hpp"

#include <memory>

namespace content::wyrm {

std::shared_ptr<const eng::AnimationGraph> wyrmGraph();
std::shared_ptr<const eng::AnimationGraph> wingGraph();
std::shared_ptr<const eng::AnimationGraph> headGraph(eng::Vec3 rest);
std::shared_ptr<const eng::AnimationGraph> portalGraph();
std::shared_ptr<const eng::AnimationGraph> breathGraph(eng::Vec3 restScale);
std::shared_ptr<const eng::AnimationGraph> iceFormationGraph();
std::shared_ptr<const eng::AnimationGraph> electricRiftGraph();
std::shared_ptr<const eng::AnimationGraph> thunderBallGraph();

// Seconds of the clips that tests and the pacing of the fight depend on.
inline constexpr float kLeaveSeconds = 1.0f;
inline constexpr float kSpawnSeconds = 0.8f;
inline constexpr float kPortalChangeSeconds = 0.6f;
inline constexpr float kDeathSeconds = 2.0f;
// The electric rift's size when it starts to open and when it has closed: what it reaches is as small.
inline constexpr eng::Vec3 kRiftSliver{0.3f, 0.04f, 1};

}  // namespace content::wyrm
