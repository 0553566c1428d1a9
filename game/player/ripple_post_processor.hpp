#pragma once
// The camera's ripple at a rift: a strong wobble centred on the character that dies away frame by frame.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class PostEffect;
}

namespace game {

class RipplePostProcessor : public eng::Component {
public:
    eng::Ref<eng::PostEffect> RippleMaterial;  // full-screen pass with "_Amount", "_CenterX", "_CenterY"
    float MaxAmount = 50;
    float Friction = 0.9f;  // kept of the strength every rendered frame
    float Amount = 0;

    void onCreate() override;
    void lateUpdate() override;

    // Starts a ripple on the character.
    void RippleEffect();
};

}  // namespace game
