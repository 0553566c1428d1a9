#pragma once
// The mixer: a music group and a sound group under a master, each with a level in decibels
// exposed by name. A source's gain is its group's gain times the master's.

#include <array>
#include <string_view>

namespace eng {

enum class AudioGroup { Master, Music, Sound };

class AudioMixer {
public:
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    static constexpr std::string_view kSoundVolume = "SoundVolume";
    static constexpr std::string_view kMainMixer = "MainMixer";

    // False, with a log line, for a name the mixer does not expose. Values are clamped to the
    // mixer's range; NaN counts as silence.
    bool setFloat(std::string_view name, float decibels);
    bool getFloat(std::string_view name, float& decibels) const;

    // Linear gain of a group including the master; Master alone is the master's own gain.
    float gain(AudioGroup group) const;

private:
    // Index into levels_ (the AudioGroup order), or -1 for an unknown name.
    static int indexOf(std::string_view name);
    std::array<float, 3> levels_{0.0f, 0.0f, 0.0f};  // decibels: master, music, sound
};

}  // namespace eng
