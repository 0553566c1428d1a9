#pragma once
// The store's own music and sound volumes, set and saved as in every other settings panel.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class AudioMixer;
class Slider;
}  // namespace eng

namespace game {

class AudioManagerStore : public eng::Component {
public:
    eng::Ref<eng::Slider> MusicSlider;
    eng::Ref<eng::Slider> SoundSlider;
    eng::AudioMixer* audioMixer = nullptr;  // the world's mixer when left empty

    void onStart() override;
    void SetMusicVolume(float Musicvolume);
    void SetSoundVolume(float Audiovolume);
};

}  // namespace game
