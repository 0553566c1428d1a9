#include "game/flow/start_level_character.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/math.hpp"

namespace game {

void StartLevelCharacter::onStart() {
    if (!animator) animator = gameObject().get<eng::Animator>();
    startSequence(WaitAndFly());
}

eng::Sequence StartLevelCharacter::WaitAndFly() {
    co_await eng::WaitRealSeconds{kDelayRealSeconds};
    IsLerping = true;
}

void StartLevelCharacter::update() {
    if (!IsLerping) return;
    if (lerpPct < 1) {
        if (animator) animator->setBool("start", true);
        lerpPct += speed * Acceleration * time().unscaledDeltaTime();
        if (StartMarker && endMarker)
            gameObject().setPosition(eng::math::lerp(StartMarker->position(), endMarker->position(), lerpPct));
    }
    // The progress overshoots 1 on the last step; it is snapped to 1 and the flight ends a frame later.
    if (lerpPct == 1) {
        IsLerping = false;
        if (animator) {
            animator->setBool("start", false);
            animator->setTrigger("Start");
        }
    }
    if (lerpPct > 1) lerpPct = 1;
}

}  // namespace game
