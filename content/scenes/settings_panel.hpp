#pragma once
// The volume settings the pause menu and the main menu's options share: a music row and a sound row (an
// icon, a label and a slider each), and in the main menu the SettingsMenu that sets and saves them.
//
// Paths: "Music Slider" and "Sound Slider" under their panel ("UI/Options/Music Slider" in the main
// menu, "UI/Pause Interface/Pause Menu/Music Slider" in a level); their labels "Music Label" and
// "Sound Label".

#include "engine/core/ref.hpp"
#include "engine/ui/slider.hpp"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace content {

struct MenuOptions;

// The quietest a volume slider goes: -80 dB, the mixer's silence.
inline constexpr float kMinVolumeFactor = 0.0001f;

struct VolumeSliders {
    eng::Slider* music = nullptr;
    eng::Slider* sound = nullptr;
    eng::Text* musicLabel = nullptr;
    eng::Text* soundLabel = nullptr;
};

// The two rows, the music row centred at height `musicY` of the parent's centre, the sound row below it.
VolumeSliders buildVolumeSliders(eng::Object& parent, float musicY);

// Each slider's change goes to the panel's settings component (SettingsMenu, AudioManagerStore) while
// it lives.
template <class Settings>
void bindVolumeSliders(const VolumeSliders& sliders, Settings& settings) {
    eng::Ref<Settings> ref(&settings);
    if (sliders.music) sliders.music->onValueChanged.addListener([ref](float v) {
        if (ref) ref->SetMusicVolume(v);
    });
    if (sliders.sound) sliders.sound->onValueChanged.addListener([ref](float v) {
        if (ref) ref->SetSoundVolume(v);
    });
}

// The two rows at the top of the main menu's options (the frame grows to hold them), and the
// SettingsMenu on the always-active canvas, so the saved volumes reach the mixer when the menu comes
// up rather than when the options are first opened.
VolumeSliders addVolumeSettings(eng::Object& canvas, const MenuOptions& options);

}  // namespace content
