#pragma once
// Volume factors, decibels and linear gains. Every input maps to a finite value: sliders at 0,
// negative or NaN factors and absurd decibel values all end as silence or a clamped gain.

namespace eng {

// The quietest level the mixer tells apart from silence; a factor of 0 maps here.
inline constexpr float kSilenceDecibels = -80.0f;
// The loudest a mixer parameter may go.
inline constexpr float kMaxDecibels = 20.0f;

// 20 × log10(factor), clamped to [kSilenceDecibels, kMaxDecibels].
float factorToDecibels(float factor);
// 10^(dB / 20); kSilenceDecibels and below (and NaN) are exactly 0.
float decibelsToGain(float decibels);

}  // namespace eng
