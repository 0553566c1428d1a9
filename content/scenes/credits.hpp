#pragma once
// Build index 9, the credits: the outro video (the tower at dawn, the bunny flying home), then three
// pages through black fades (the team, the music and sounds, the thanks), then the main menu. A skip
// button ends the video, and then the credits.
//
// Paths scripts tap: "UI/Skip".

namespace eng {
class World;
struct VideoClip;
}  // namespace eng

namespace content {

// Seconds of the outro video, each page and one fade cycle.
inline constexpr float kOutroSeconds = 7.0f;
inline constexpr float kCreditsPageSeconds[3] = {5.0f, 5.0f, 6.0f};
inline constexpr float kCreditsFadeSeconds = 1.6f;
// From the credits' start to the main menu's load when nothing is skipped.
inline constexpr float kCreditsSeconds = kOutroSeconds + 4 * kCreditsFadeSeconds + 3 * kCreditsFadeSeconds / 2 +
                                         kCreditsPageSeconds[0] + kCreditsPageSeconds[1] + kCreditsPageSeconds[2];

eng::VideoClip outroClip();
void buildCredits(eng::World& world);

}  // namespace content
