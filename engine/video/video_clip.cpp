/*
 * Works out when a frame leaves the screen and how it looks between two keys, from the clip's data
 * alone.
 */
#include "engine/video/video_clip.hpp"

namespace eng {

float VideoClip::frameEnd(size_t index) const {
    const VideoFrame& f = frames[index];
    if (f.duration > 0) return f.start + f.duration;
    // Frames may be listed in any order: with starts 0, 4 and 2, the first ends at 2.
    float end = length;
    for (const VideoFrame& other : frames)
        if (other.start > f.start && other.start < end) end = other.start;
    return end;
}

VideoKey VideoClip::sample(const std::vector<VideoKey>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front();
    // Keys must be in ascending time. Keys at 0 and 2 sampled at 0.5 give u = 0.25.
    for (size_t i = 1; i < keys.size(); ++i) {
        const VideoKey& a = keys[i - 1];
        const VideoKey& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        const float u = span > 0 ? (t - a.time) / span : 1.0f;
        return {t, math::lerp(a.alpha, b.alpha, u), math::lerp(a.scale, b.scale, u),
                {math::lerp(a.offset.x, b.offset.x, u), math::lerp(a.offset.y, b.offset.y, u)}};
    }
    return keys.back();
}

}  // namespace eng
