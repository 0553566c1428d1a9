/*
 * Drives one object's scale and its sprite's alpha from a single progress value running from 0 to
 * 1, restarted on every enable.
 */
#include "engine/effects/sprite_flash.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/ease.hpp"

#include <algorithm>

namespace eng {

void SpriteFlash::onCreate() {
    sprite_ = gameObject().get<SpriteRenderer>();
    if (!sprite_) {
        log::warn("sprite flash on " + gameObject().name + " has no sprite to flash");
        return;
    }
    // Taken once, before show first overwrites the alpha; reading it on a later enable would pick
    // up the faded value.
    peakAlpha_ = sprite_->color.a;
}

void SpriteFlash::onEnable() {
    age_ = 0;
    show(0);
}

void SpriteFlash::update() {
    if (age_ >= seconds) return;
    age_ += time().deltaTime();
    // Clamping makes the last update land exactly on toScale and zero alpha, after which the early
    // return leaves both alone.
    show(seconds > 0 ? std::min(age_ / seconds, 1.0f) : 1.0f);
}

void SpriteFlash::show(float progress) {
    const float s = fromScale + (toScale - fromScale) * ease(Ease::OutExpo, progress);
    gameObject().setLocalScale({s, s, s});
    // Full brightness lingers for a moment, then falls away quickly.
    if (sprite_) sprite_->color.a = peakAlpha_ * (1 - progress * progress);
}

}  // namespace eng
