#pragma once
// The ear shield seen: a bubble around the bunny for exactly as long as it protects. It swells in when
// the shield goes up, breathes while it holds, flickers in its last moments and bursts outward when the
// cover ends, so the end is as plain as the start. It follows the character's `shielded`, the one flag
// the hits are blocked by, so what is shown never drifts from what protects.
//
// Authoring: a child of the character with a SpriteRenderer (disabled until a shield is up) that `look`
// names; `restScale` is the object's scale at rest.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class character;

class EarShieldBubble : public eng::Component {
public:
    eng::Ref<character> cha;
    eng::Ref<eng::SpriteRenderer> look;
    float restScale = 1;
    float swellSeconds = 0.12f;   // from a smaller bubble to its full size
    float breathSeconds = 0.45f;  // one swell and ease while it holds
    float warnAfter = 0.7f;       // seconds up after which it flickers: the shield is about to end
    float burstSeconds = 0.25f;   // the burst at the end

    // The bubble is on screen (held or bursting).
    bool shown() const;
    // It is bursting: the shield has just ended.
    bool bursting() const { return phase_ == Phase::Bursting; }

    void onStart() override;
    void update() override;

private:
    enum class Phase { Hidden, Held, Bursting };
    void show(float scale, float alpha);
    void hide();

    Phase phase_ = Phase::Hidden;
    float clock_ = 0;
};

}  // namespace game
