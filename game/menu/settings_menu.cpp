/*
 * Binds the two volume sliders to a mixer. onStart settles the mixer before the saved volumes are
 * applied, and later changes go through that same mixer.
 */
#include "game/menu/settings_menu.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/flow/volume_settings.hpp"

namespace game {

void SettingsMenu::onStart() {
    if (!audioMixer) audioMixer = worldMixer(world());
    applySavedVolumes(audioMixer, MusicSlider.get(), SoundSlider.get());
}

void SettingsMenu::SetMusicVolume(float Musicvolume) { setMusicVolume(audioMixer, Musicvolume); }

void SettingsMenu::SetSoundVolume(float Audiovolume) { setSoundVolume(audioMixer, Audiovolume); }

}  // namespace game
