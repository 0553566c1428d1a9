#pragma once
// The Final Battle's animation graphs: the blue mage's portals and hands, the Shadow Mage's head,
// laser, shield, hands and hand portals, and the shadow token. Built once and shared.

#include "engine/animation/animation_graph.hpp"

#include <memory>

namespace content::final_battle {

// Seconds the blue portals and the shadow hand portals take to open and to close, and when in those
// clips the hand comes through (or goes back).
inline constexpr float kPortalOpenSeconds = 0.7f, kPortalHandAt = 0.45f;
inline constexpr float kPortalCloseSeconds = 0.5f, kPortalHandBackAt = 0.15f;
inline constexpr float kShadowPortalSeconds = 0.8f, kShadowPortalHandAt = 0.4f;
inline constexpr float kDeathFadeAt = 0.6f;

std::shared_ptr<const eng::AnimationGraph> bluePortalGraph();
// The drifting hands choose a new height as each throw ends.
std::shared_ptr<const eng::AnimationGraph> blueHandGraph(bool drifting);
std::shared_ptr<const eng::AnimationGraph> shadowMageGraph();
std::shared_ptr<const eng::AnimationGraph> laserGraph();
std::shared_ptr<const eng::AnimationGraph> shieldGraph();
std::shared_ptr<const eng::AnimationGraph> shadowHandGraph();
std::shared_ptr<const eng::AnimationGraph> shadowHandPortalGraph();
std::shared_ptr<const eng::AnimationGraph> tokenGraph();

}  // namespace content::final_battle
