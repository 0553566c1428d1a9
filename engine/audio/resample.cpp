/*
 * Limits pitch to the playable range and resamples interleaved audio by linear interpolation.
 */
#include "engine/audio/resample.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

float playablePitch(float pitch) {
    if (std::isnan(pitch)) return 1.0f;
    return std::clamp(pitch, kMinPitch, kMaxPitch);
}

std::vector<int16_t> resampleForPitch(const std::vector<int16_t>& samples, int channels, float pitch) {
    pitch = playablePitch(pitch);
    const size_t inFrames = channels > 0 ? samples.size() / channels : 0;
    if (pitch == 1.0f || inFrames == 0) return samples;
    // 100 frames at pitch 2 become 50; the minimum of 1 keeps very short clips from vanishing.
    const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(std::lround(inFrames / static_cast<double>(pitch))));
    std::vector<int16_t> out(outFrames * channels);
    for (size_t f = 0; f < outFrames; ++f) {
        // At pitch 0.5, output frame 3 reads position 1.5, an even blend of input frames 1 and 2.
        const double at = f * static_cast<double>(pitch);
        const size_t i0 = std::min(static_cast<size_t>(at), inFrames - 1);
        // Past the end both indices meet on the last frame, which is then repeated.
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const double t = at - static_cast<double>(i0);
        for (int c = 0; c < channels; ++c) {
            const double v = samples[i0 * channels + c] * (1.0 - t) + samples[i1 * channels + c] * t;
            out[f * channels + c] = static_cast<int16_t>(std::lround(v));
        }
    }
    return out;
}

}  // namespace eng
