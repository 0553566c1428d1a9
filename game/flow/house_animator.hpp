#pragma once
// The end house opens ("Explode") when the character flies into it.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class HouseAnimator : public eng::Cloneable<HouseAnimator> {
public:
    eng::Ref<eng::Animator> animator;  // the house's own when left empty

    void onCreate() override;
    void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
