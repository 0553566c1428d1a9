/*
 * Opens SDL's audio with SDL_mixer on top, retrying once with the dummy driver, and undoes both in
 * reverse order on destruction.
 */
#include "engine/audio/audio_device.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace eng {

namespace {

// The null device name asks for the system default.
bool openMixer() {
    // No format changes allowed: clips are decoded straight into this format.
    return Mix_OpenAudioDevice(AudioFormat::kRate, AUDIO_S16SYS, AudioFormat::kChannels, AudioDevice::kBufferFrames,
                               nullptr, 0) == 0;
}

}  // namespace

AudioDevice::AudioDevice() {
    subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = subsystemUp_ && openMixer();
    if (!open_) {
        // Typically ALSA with no card and no driver named: the dummy driver keeps the mixer running.
        if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // SDL picks its driver during initialisation, so the hint has to come between the quit and
        // the second init.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = subsystemUp_ && openMixer();
    }
    if (!open_) {
        log::warn(std::string("no sound device, running silent: ") + SDL_GetError());
        return;
    }
    // SDL_mixer starts with fewer channels than this; the loops over kChannels rely on all of them
    // existing.
    Mix_AllocateChannels(kChannels);
}

AudioDevice::~AudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::setBackgrounded(bool backgrounded) {
    // A repeated call must stop here: a second pass would find the held channels paused and forget
    // to resume them.
    if (!open_ || backgrounded == backgrounded_) return;
    backgrounded_ = backgrounded;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (backgrounded) {
            // Mix_Playing also reports paused channels, hence the second test.
            heldByBackground_[ch] = Mix_Playing(ch) && !Mix_Paused(ch);
            if (heldByBackground_[ch]) Mix_Pause(ch);
        } else if (heldByBackground_[ch]) {
            heldByBackground_[ch] = false;
            Mix_Resume(ch);
        }
    }
}

}  // namespace eng
