#pragma once
// Pitch by resampling: a clip played at pitch p lasts 1/p as long and sounds p times as high.

#include <cstdint>
#include <vector>

namespace eng {

inline constexpr float kMinPitch = 0.1f;
inline constexpr float kMaxPitch = 3.0f;

// The pitch a source really plays at: clamped to [kMinPitch, kMaxPitch]; NaN plays at 1.
float playablePitch(float pitch);

// Interleaved frames of `channels` samples, read `pitch` frames per output frame with linear
// interpolation. Pitch 1 returns the input unchanged.
std::vector<int16_t> resampleForPitch(const std::vector<int16_t>& samples, int channels, float pitch);

}  // namespace eng
