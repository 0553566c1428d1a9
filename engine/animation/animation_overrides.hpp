#pragma once
// An override set (a skin): clips that stand in for the graph's clips of the same name. The graph,
// its states and transitions stay the same; only what the states play changes.

#include "engine/animation/animation_clip.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class AnimationOverrides {
public:
    explicit AnimationOverrides(std::string name = {}) : name_(std::move(name)) {}

    // Plays `replacement` wherever the graph plays the clip named `original`.
    AnimationOverrides& replace(std::string original, std::shared_ptr<const AnimationClip> replacement) {
        entries_.emplace_back(std::move(original), std::move(replacement));
        return *this;
    }
    // The replacement for a clip, or the clip itself.
    const AnimationClip* resolve(const AnimationClip* clip) const {
        if (!clip) return nullptr;
        for (const auto& [original, replacement] : entries_)
            if (original == clip->name && replacement) return replacement.get();
        return clip;
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> entries_;
};

}  // namespace eng
