/*
 * Draws the shield bubble as a small state machine driven by the character's shielded flag. Each
 * update first settles the phase, then advances the clock, which restarts at every phase change
 * except hiding, and derives scale and opacity from it. A missing character counts as not
 * shielded.
 */
#include "game/powers/ear_shield_bubble.hpp"

#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/character.hpp"

#include <algorithm>
#include <cmath>

namespace game {

bool EarShieldBubble::shown() const { return look && look->enabled(); }

void EarShieldBubble::onStart() { hide(); }

void EarShieldBubble::show(float scale, float alpha) {
    if (!look) return;
    look->setEnabled(true);
    eng::Color c = look->color;
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    look->color = c;
    // Scales are relative to restScale, so the animation fits a bubble of any authored size.
    gameObject().setLocalScale({restScale * scale, restScale * scale, 1});
}

void EarShieldBubble::hide() {
    phase_ = Phase::Hidden;
    if (look) look->setEnabled(false);
    gameObject().setLocalScale({restScale, restScale, 1});
}

void EarShieldBubble::update() {
    const float dt = time().deltaTime();
    const bool up = cha && cha->shielded;
    switch (phase_) {
        case Phase::Hidden:
            if (!up) return;
            phase_ = Phase::Held;
            clock_ = 0;
            break;
        case Phase::Held:
            if (!up) {
                phase_ = Phase::Bursting;
                clock_ = 0;
            }
            break;
        case Phase::Bursting:
            if (up) {  // raised again before the burst was over
                phase_ = Phase::Held;
                clock_ = 0;
            }
            break;
    }
    clock_ += dt;
    if (phase_ == Phase::Held) {
        constexpr float kTau = 6.2831853f;
        const float swell = std::min(clock_ / swellSeconds, 1.0f);
        // Breathing adds to the swell from the start: at 0.06 s the swell is half done, giving
        // 0.85, and the breath adds about 0.03.
        const float breath = 0.04f * std::sin(kTau * clock_ / breathSeconds);
        // Past the warning time it blinks between full and faint, faster than it breathes.
        const bool faint = clock_ > warnAfter && std::fmod(clock_ - warnAfter, 0.1f) < 0.05f;
        show(0.7f + 0.3f * swell + breath, faint ? 0.35f : 0.9f);
    } else if (phase_ == Phase::Bursting) {
        const float t = clock_ / burstSeconds;
        if (t >= 1) {
            hide();
            return;
        }
        // Halfway through the burst the scale is 1.3 and the opacity 0.45.
        show(1 + 0.6f * t, 0.9f * (1 - t));
    }
}

}  // namespace game
