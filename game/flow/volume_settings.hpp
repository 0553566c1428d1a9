#pragma once
// The two volume settings every settings panel shares (the pause menu, the main menu's options, the
// store): a slider's factor goes to the mixer as 20 × log10(factor) decibels and into GameStats, which
// saves it. One place, so the three panels cannot drift apart.

#include <string_view>

namespace eng {
class AudioMixer;
class Slider;
class World;
}  // namespace eng

namespace game {

// The mixer of the world's audio system, or nullptr when the world has no sound.
eng::AudioMixer* worldMixer(eng::World& world);

// At a panel's first activation: the mixer takes the saved factors and the sliders show them. Showing a
// saved value is not a change of it, so nothing is saved and no slider listener runs.
void applySavedVolumes(eng::AudioMixer* mixer, eng::Slider* music, eng::Slider* sound);

// A slider moved: the mixer parameter follows, the factor is kept in GameStats and saved.
void setMusicVolume(eng::AudioMixer* mixer, float factor);
void setSoundVolume(eng::AudioMixer* mixer, float factor);

}  // namespace game
