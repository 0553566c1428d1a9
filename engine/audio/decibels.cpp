/*
 * Converts between volume factors, decibels and linear gains, keeping results in range.
 */
#include "engine/audio/decibels.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

float factorToDecibels(float factor) {
    if (!(factor > 0.0f)) return kSilenceDecibels;  // also NaN
    return std::clamp(20.0f * std::log10(factor), kSilenceDecibels, kMaxDecibels);
}

float decibelsToGain(float decibels) {
    // Cuts to true silence, where the formula would still give 0.0001 at -80 dB.
    if (std::isnan(decibels) || decibels <= kSilenceDecibels) return 0.0f;
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

}  // namespace eng
