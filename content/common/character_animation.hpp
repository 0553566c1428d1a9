#pragma once
// The winged bunny's animation graph: flapping while it floats, faster wing beats while it rises,
// a squash for each tap cast, a steady glow while a beam is held, a flinch when hit, and its fall at death.

#include "engine/animation/animation_graph.hpp"

#include <memory>

namespace content {

std::shared_ptr<const eng::AnimationGraph> characterAnimationGraph();

}  // namespace content
