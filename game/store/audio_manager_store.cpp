/*
 * Hooks the store's sliders up to the shared volume functions: start picks a mixer and applies the
 * saved volumes, and later slider changes go through that same mixer.
 */
#include "game/store/audio_manager_store.hpp"

#include "game/flow/volume_settings.hpp"

namespace game {

void AudioManagerStore::onStart() {
    if (!audioMixer) audioMixer = worldMixer(world());
    applySavedVolumes(audioMixer, MusicSlider.get(), SoundSlider.get());
}

void AudioManagerStore::SetMusicVolume(float Musicvolume) { setMusicVolume(audioMixer, Musicvolume); }

void AudioManagerStore::SetSoundVolume(float Audiovolume) { setSoundVolume(audioMixer, Audiovolume); }

}  // namespace game
