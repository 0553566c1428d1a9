#pragma once
// The main menu's options: the music and sound sliders, set from the save when the menu comes up and
// saved on every change.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class AudioMixer;
class Slider;
}  // namespace eng

namespace game {

class SettingsMenu : public eng::Component {
public:
    eng::AudioMixer* audioMixer = nullptr;  // the world's mixer when left empty
    eng::Ref<eng::Slider> MusicSlider, SoundSlider;

    void SetMusicVolume(float Musicvolume);
    void SetSoundVolume(float Audiovolume);

    void onStart() override;
};

}  // namespace game
