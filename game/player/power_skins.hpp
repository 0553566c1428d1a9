#pragma once
// A power effect in the skin the character wore when the pool first handed it out. It keeps that look
// for the rest of the scene: a missile cast below the line stays the lower world's missile.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <memory>
#include <vector>

namespace eng {
class AnimationOverrides;
class Animator;
}  // namespace eng

namespace game {

class SkinSystem;

class PowerSkins : public eng::Cloneable<PowerSkins> {
public:
    // Indexed like SkinSystem::Skins.
    std::vector<std::shared_ptr<const eng::AnimationOverrides>> Skins;
    eng::Ref<SkinSystem> skinSystem;

    void onStart() override;
};

}  // namespace game
