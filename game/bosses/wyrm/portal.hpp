#pragma once
// The portal of one of the Wyrm's elements. Its change clip (trigger "Change") calls ChangePortal in
// the middle, while the Wyrm is out of sight: the Wyrm draws its next element and the portal opens again.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class BossWyrm;

class Portal : public eng::Component {
public:
    // --- animation event ---
    void ChangePortal();

    void onCreate() override;

private:
    eng::Ref<BossWyrm> wyrm_;
    eng::Ref<eng::Animator> anim_;
};

}  // namespace game
