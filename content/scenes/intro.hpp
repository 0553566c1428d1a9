#pragma once
// Build index 0, the app's first scene: the surviving state object, the intro clip with its skip
// button, and the loading screen into the main menu.
//
// Paths code and scripts look up: "UI/Skip".

#include "engine/core/storage.hpp"
#include "engine/video/video_clip.hpp"

namespace eng {
class World;
}

namespace content {

// A few seconds in the Library: the shelves come out of the dark, the winged bunny flies across
// through the candles, and the title rises.
eng::VideoClip introClip();

void buildIntro(eng::World& world, eng::Storage& storage);

}  // namespace content
