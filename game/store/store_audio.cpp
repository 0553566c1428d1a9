#include "game/store/store_audio.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"

namespace game {

void StoreAudio::onCreate() {
    // Its own parts, at once: the animation may call in the very frame the element is first shown.
    image_ = gameObject().get<eng::Image>();
    source_ = gameObject().get<eng::AudioSource>();
    if (auto* animator = gameObject().get<eng::Animator>()) {
        animator->registerEvent("PlaySound", *this, [this] { PlaySound(); });
        animator->registerEvent("deactivate", *this, [this] { deactivate(); });
    }
}

void StoreAudio::PlaySound() {
    if (source_) source_->play();
}

void StoreAudio::deactivate() { startSequence(DeactivateTimer()); }

eng::Sequence StoreAudio::DeactivateTimer() {
    co_await eng::WaitSeconds{kDeactivateAfter};
    gameObject().setActive(false);
}

}  // namespace game
