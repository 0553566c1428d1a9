#pragma once
// The winged bunny of the intro's and the credits' films: one frame per wing stroke, its wings up and
// down in turn, each frame moving along the flight path while it shows.

#include "engine/video/video_clip.hpp"

namespace content {

struct BunnyFlight {
    float from = 0, until = 0;     // seconds of the clip: the first stroke, and no stroke starts after
    eng::Vec2 (*at)(float t);      // where the bunny is at time t
    float (*size)(float t);        // its side in reference pixels at time t
};
void addBunnyFlight(eng::VideoClip& clip, const BunnyFlight& flight);

}  // namespace content
