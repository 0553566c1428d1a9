#pragma once
// An authored clip for the intro and the credits: still images on a timeline, each with optional
// keyframes that fade, scale and slide it, and an optional subtitle. Canvas pixels, 1920x1080.

#include "engine/core/math.hpp"

#include <string>
#include <vector>

namespace eng {

// The look of a frame at `time` seconds after the frame starts; between keys values are interpolated,
// before the first and after the last they hold.
struct VideoKey {
    float time = 0;
    float alpha = 1;
    float scale = 1;
    Vec2 offset{0, 0};  // canvas pixels from the frame's position
};

struct VideoFrame {
    std::string image;            // asset path, e.g. "video/intro_01.svg"
    float start = 0;              // seconds into the clip
    float duration = 0;           // 0: until the next frame starts, or the clip ends
    Vec2 position{960, 540};      // centre on the canvas
    Vec2 size{1920, 1080};
    std::vector<VideoKey> keys;   // none: shown as is
    std::string subtitle;         // drawn at the bottom while the frame shows; empty: none
};

struct VideoClip {
    float length = 0;  // seconds
    std::vector<VideoFrame> frames;

    // When a frame stops showing (its duration, or the next frame's start, or the clip's end).
    float frameEnd(size_t index) const;
    static VideoKey sample(const std::vector<VideoKey>& keys, float localTime);
};

}  // namespace eng
