#include "engine/animation/animation_system.hpp"

#include "engine/animation/animator.hpp"

#include <algorithm>

namespace eng {

void AnimationSystem::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (stepping_) {
        // An event or behaviour switched an animator off mid-step: keep the indices of the rest.
        *it = nullptr;
        holes_ = true;
    } else {
        animators_.erase(it);
    }
}

size_t AnimationSystem::animatorCount() const {
    return animators_.size() - std::count(animators_.begin(), animators_.end(), nullptr);
}

void AnimationSystem::animate(World& world) {
    const float gameDelta = world.clock().deltaTime();
    const float realDelta = world.clock().unscaledDeltaTime();
    stepping_ = true;
    // Animators switched on during the step wait for the next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (a) a->step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta, colorKeyStrength);
    }
    stepping_ = false;
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

}  // namespace eng
