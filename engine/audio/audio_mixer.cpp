/*
 * Stores three levels in decibels, found by parameter name or by group, and turns them into linear
 * gains on request.
 */
#include "engine/audio/audio_mixer.hpp"

#include "engine/audio/decibels.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

int AudioMixer::indexOf(std::string_view name) {
    if (name == kMainMixer) return static_cast<int>(AudioGroup::Master);
    if (name == kMusicVolume) return static_cast<int>(AudioGroup::Music);
    if (name == kSoundVolume) return static_cast<int>(AudioGroup::Sound);
    return -1;
}

bool AudioMixer::setFloat(std::string_view name, float decibels) {
    const int i = indexOf(name);
    if (i < 0) {
        log::warn("audio mixer has no parameter " + std::string(name));
        return false;
    }
    // NaN is tested first because clamp would let it through.
    levels_[i] = std::isnan(decibels) ? kSilenceDecibels : std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
    return true;
}

// An unknown name leaves the output untouched and, unlike setFloat, logs nothing.
bool AudioMixer::getFloat(std::string_view name, float& decibels) const {
    const int i = indexOf(name);
    if (i < 0) return false;
    decibels = levels_[i];
    return true;
}

float AudioMixer::gain(AudioGroup group) const {
    const float master = decibelsToGain(levels_[static_cast<int>(AudioGroup::Master)]);
    // Returned early so the master is not applied twice. For the other groups, -20 dB under a -20
    // dB master gives 0.1 * 0.1 = 0.01.
    if (group == AudioGroup::Master) return master;
    return decibelsToGain(levels_[static_cast<int>(group)]) * master;
}

}  // namespace eng
