#pragma once
// The winged bunny's animation graph: flapping while it floats, faster wing beats while it rises,
// a squash for each tap cast, a steady glow while a beam is held, a flinch when hit, and its fall at death.

#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animation_overrides.hpp"

#include <memory>
#include <string>

namespace content {

std::shared_ptr<const eng::AnimationGraph> characterAnimationGraph();
// The same clips drawn with another pair of pictures (wings up, wings down): a skin.
std::shared_ptr<const eng::AnimationOverrides> characterSkin(const std::string& wingUp, const std::string& wingDown,
                                                            const std::string& name);

}  // namespace content
