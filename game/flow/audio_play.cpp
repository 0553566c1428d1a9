/*
 * Plays one audio source at start and lets two on-screen buttons, polled every frame, pause and
 * continue it. Without a source the buttons still draw but do nothing.
 */
#include "game/flow/audio_play.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/immediate_ui.hpp"
#include "game/core/number_text.hpp"

#include <string>

namespace game {

void AudioPlay::onStart() {
    source_ = gameObject().get<eng::AudioSource>();
    if (!source_) {
        eng::log::warn("AudioPlay on " + gameObject().name + " has no audio source");
        return;
    }
    source_->play();
    eng::log::info("started");
}

void AudioPlay::update() {
    auto* gui = world().system<eng::ImmediateUi>();
    // No immediate UI system means no controls; playback goes on.
    if (!gui) return;
    if (gui->button(kPauseRect, "Pause")) Pause();
    if (gui->button(kContinueRect, "Continue")) Continue();
}

void AudioPlay::Pause() {
    if (!source_) return;
    // Read before pausing, so the log shows where playback stood at the click.
    const float at = source_->playbackTime();
    source_->pause();
    eng::log::info("Pause: " + numberText(at));
}

void AudioPlay::Continue() {
    if (source_) source_->unPause();
}

}  // namespace game
