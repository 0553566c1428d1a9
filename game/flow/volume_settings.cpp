/*
 * Carries the music and sound factors between the sliders, the mixer and GameStats. Both setters
 * go through one helper, and applySavedVolumes takes the way back, from the saved factors to the
 * mixer and sliders.
 */
#include "game/flow/volume_settings.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/decibels.hpp"
#include "engine/ui/slider.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

// The member pointer picks which GameStats factor is written. Mixer and GameStats are independent:
// without a mixer the factor is still saved, and without GameStats it is still heard. Each call
// writes the save.
void setVolume(eng::AudioMixer* mixer, std::string_view parameter, float GameStats::*field, float factor) {
    if (mixer) mixer->setFloat(parameter, eng::factorToDecibels(factor));
    if (GameStats* stats = GameStats::stats.get()) {
        stats->*field = factor;
        stats->SaveStats();
    }
}

}  // namespace

eng::AudioMixer* worldMixer(eng::World& world) {
    auto* audio = world.system<eng::AudioSystem>();
    return audio ? &audio->mixer() : nullptr;
}

void applySavedVolumes(eng::AudioMixer* mixer, eng::Slider* music, eng::Slider* sound) {
    const GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    // A null mixer or slider is skipped and the others are still set.
    if (mixer) {
        mixer->setFloat(eng::AudioMixer::kMusicVolume, eng::factorToDecibels(stats->MusicVolume));
        mixer->setFloat(eng::AudioMixer::kSoundVolume, eng::factorToDecibels(stats->AudioVolume));
    }
    if (music) music->setValueWithoutNotify(stats->MusicVolume);
    if (sound) sound->setValueWithoutNotify(stats->AudioVolume);
}

void setMusicVolume(eng::AudioMixer* mixer, float factor) {
    setVolume(mixer, eng::AudioMixer::kMusicVolume, &GameStats::MusicVolume, factor);
}

void setSoundVolume(eng::AudioMixer* mixer, float factor) {
    setVolume(mixer, eng::AudioMixer::kSoundVolume, &GameStats::AudioVolume, factor);
}

}  // namespace game
