/*
 * Moves the shots, enemies and sprites by writing their positions, and lifts the player by force.
 * Shots and enemies keep their own integer coordinates and draw a new height from one shared
 * random sequence when they wrap, so their update order decides who gets which value. Sprites and
 * the label follow the frame count instead.
 */
#include "workload_components.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"

#include <charconv>

namespace workload {

void ShotMover::fixedUpdate() {
    x_ -= 400;
    if (x_ < -16200) {
        // Keeps the overshoot: -16546 comes back in at 15854.
        x_ += 32400;
        y_ = shotYDraw(rng_);
    }
    gameObject().setPosition({units(x_), units(y_), 0});
}

void EnemyMover::fixedUpdate() {
    x_ -= 40;
    if (x_ < -16500) {
        x_ += 33000;
        base_ = enemyBaseDraw(rng_);
    }
    // Taken from the step count, so the bob never accumulates into base_.
    const double t = double(time().fixedStepCount()) * kStep;
    gameObject().setPosition({units(x_), units(base_ + bobMu(t)), 0});
}

void EnemyMover::onTriggerEnter(eng::Collider& other) {
    // The player is a trigger too, so the layer has to be checked.
    if (other.gameObject().layer == kShotLayer) ++counters_.shotEnemyHits;
}

void PlayerPulse::onCreate() { body_ = gameObject().get<eng::Rigidbody2D>(); }

void PlayerPulse::fixedUpdate() {
    if (body_ && forceOn(time().fixedStepCount())) body_->addForce({0, kPlayerForce});
}

void PlayerPulse::onTriggerEnter(eng::Collider&) { ++counters_.playerHits; }

void SpriteWave::onCreate() { sprite_ = gameObject().get<eng::SpriteRenderer>(); }

void SpriteWave::update() { pose(time().frameCount()); }

void SpriteWave::pose(uint64_t frame) {
    const double T = double(frame) / 60.0;
    const int i = index_;
    // Multiples of 0.618034 scatter the sprites: index 1 at frame 0 has u = 0.618 and x = 3.78.
    const double z = 0.618034 * i + 0.05 * (1 + (i % 7)) * T;
    const double u = z - std::floor(z);
    const double x = -16 + 32 * u;
    const double y = 8 * std::sin(1.3 * T + 0.37 * i);
    const double angle = (0.5 + 0.25 * (i % 5)) * T + 0.1 * i;
    gameObject().setPosition({float(x), float(y), 0});
    gameObject().setEulerAngles({0, 0, float(angle * 180.0 / 3.14159265358979323846)});
    if (sprite_) sprite_->color.a = float(0.5 + 0.5 * std::sin(3 * T + 0.1 * i));
}

void FrameLabel::onCreate() {
    label_ = gameObject().get<eng::Text>();
    // Reserved once so that the per-frame rewrite needn't allocate for up to 16 digits.
    if (label_) label_->text.reserve(16);
}

void FrameLabel::update() {
    if (!label_) return;
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, time().frameCount()).ptr;
    label_->text.assign(digits, end);
}

}  // namespace workload
