#pragma once
// The ice formation the Wyrm raises in ice: it stands until the Wyrm's iceTimer runs out or the Wyrm
// dies, then shatters; the shatter clip calls ShatterSound and, at its end, Deactivate.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Animator;
}

namespace game {

class BossWyrm;

class WyrmIceAttacks : public eng::Component {
public:
    eng::Ref<BossWyrm> wyrm;
    eng::Ref<eng::Animator> anim;

    // --- animation events ---
    void ShatterSound();
    void Deactivate();

    void onCreate() override;
    void update() override;
};

}  // namespace game
