#include "game/player/damage_time.hpp"

#include "engine/core/world.hpp"

namespace game {

void DamageTime::onStart() { RestoreTime = false; }

void DamageTime::TimeDamageStop(float ChangeTime, int RestoreSpeed, float Delay) {
    Speed = static_cast<float>(RestoreSpeed);
    if (Delay > 0)
        startSequence(StartTimeAgain(Delay));
    else
        RestoreTime = true;
    world().clock().timeScale = ChangeTime;
}

eng::Sequence DamageTime::StartTimeAgain(float delay) {
    RestoreTime = true;
    // The wait has no effect of its own; it only keeps the sequence alive for the delay.
    co_await eng::WaitRealSeconds{delay};
}

void DamageTime::update() {
    if (!RestoreTime) return;
    float& scale = world().clock().timeScale;
    // The growth uses the scale as it is now, not as it was when the frame began: a death that froze
    // time earlier in this frame must stay frozen, and a hit taken in this frame's physics step
    // starts its climb from the slowed scale.
    if (scale < 1.0f) scale += scale * time().unscaledDeltaTime() * Speed;
    if (scale >= 1.0f) {
        scale = 1.0f;
        RestoreTime = false;
    }
}

}  // namespace game
