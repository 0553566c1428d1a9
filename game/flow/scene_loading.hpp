#pragma once
// The loading screen's part of every scene change: the scene loads in the background and the slider
// follows the load, its progress divided by 0.9 (a load reaches 0.9 when the scene is ready to replace
// the current one). The sequence belongs to a component of the scene being left, so it ends with it.

#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"

#include <string_view>

namespace eng {
class Object;
class Slider;
class World;
}  // namespace eng

namespace game {

// The slider value for a load's progress: progress / 0.9, within 0..1.
float loadingSliderValue(float progress);

// Starts the load when called and shows the loading screen; the sequence moves the slider until the
// load is done. An unknown scene is the scene manager's log line, and the game goes on where it is.
// With logProgress, each frame's slider value is logged as well.
eng::Sequence loadScene(eng::World& world, std::string_view scene, eng::Ref<eng::Object> loadingScreen,
                        eng::Ref<eng::Slider> slider, bool logProgress = false);
eng::Sequence loadScene(eng::World& world, int buildIndex, eng::Ref<eng::Object> loadingScreen,
                        eng::Ref<eng::Slider> slider, bool logProgress = false);

}  // namespace game
