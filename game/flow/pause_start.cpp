/*
 * Holds game time at 0 behind an image at start, then lets it run again. Freeze keeps the timing
 * and starts FadeImage beside itself, so the fade overlaps the second wait.
 */
#include "game/flow/pause_start.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"

#include <algorithm>

namespace game {

void PauseStart::onStart() {
    pause = true;
    if (image) image->setEnabled(true);
    world().clock().timeScale = 0;
    startSequence(Freeze());
}

eng::Sequence PauseStart::Freeze() {
    eng::log::info("started coroutine");
    // Must be real time: a wait in game time would not end at time scale 0.
    co_await eng::WaitRealSeconds{pausetime1};
    startSequence(FadeImage());
    co_await eng::WaitRealSeconds{pausetime2};
    eng::log::info("time waited");
    world().clock().timeScale = 1;
    pause = false;
}

eng::Sequence PauseStart::FadeImage() {
    // Never below 0: ten float steps of 0.1 from 1 end a crumb under it.
    while (image && image->color.a > 0) {
        co_await eng::WaitRealSeconds{kFadeStepSeconds};
        if (image) image->color.a = std::max(0.0f, image->color.a - kFadeStep);
    }
}

}  // namespace game
