#include "game/store/store_audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"

namespace game {

void StoreAudio::onStart() {
    image_ = gameObject().get<eng::Image>();
    source_ = gameObject().get<eng::AudioSource>();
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
