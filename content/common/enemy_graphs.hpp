#pragma once
// The animation graph of the life cycle every attacking enemy shares (enemy_behaviour.hpp), so that
// each family authors only its clips: Hidden -> Spawn -> Idle -> Attack -> Idle, any -> death.

#include "engine/animation/animation_graph.hpp"

#include <memory>
#include <string>

namespace content {

// Hidden until the enemy shows itself: the template's renderer starts off, and the state keeps the
// picture transparent in case something turns it on early.
std::shared_ptr<const eng::AnimationClip> hiddenClip(const std::string& sprite);

struct LifeCycleClips {
    std::shared_ptr<const eng::AnimationClip> hidden, spawn, idle, attack, death;
};

// The triggers "Spawn", "Attack" and "Die"; the death state is "Die".
std::shared_ptr<const eng::AnimationGraph> lifeCycleGraph(const LifeCycleClips& clips);

}  // namespace content
