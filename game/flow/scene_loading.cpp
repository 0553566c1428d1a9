/*
 * Starts a background scene load and hands back a sequence that moves the slider to its progress
 * once a frame. Both loadScene overloads share followLoad and differ only in how they name the
 * scene.
 */
#include "game/flow/scene_loading.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/number_text.hpp"

#include <algorithm>
#include <memory>

namespace game {

// A load at 0.45 gives 0.5; 0.9 and above give 1.
float loadingSliderValue(float progress) { return std::clamp(progress / 0.9f, 0.0f, 1.0f); }

namespace {

// Everything is taken by value: the sequence lives on after the call, across frames.
eng::Sequence followLoad(std::shared_ptr<eng::SceneLoad> load, eng::Ref<eng::Object> loadingScreen,
                         eng::Ref<eng::Slider> slider, bool logProgress) {
    if (!load) co_return;
    if (loadingScreen) loadingScreen->setActive(true);
    while (!load->isDone) {
        float value = loadingSliderValue(load->progress);
        if (slider) slider->setValue(value);
        if (logProgress) eng::log::info(numberText(value));
        co_await eng::NextFrame{};
    }
}

}  // namespace

eng::Sequence loadScene(eng::World& world, std::string_view scene, eng::Ref<eng::Object> loadingScreen,
                        eng::Ref<eng::Slider> slider, bool logProgress) {
    // loadAsync runs at the call itself, because loadScene is no coroutine.
    return followLoad(world.scenes().loadAsync(scene), std::move(loadingScreen), std::move(slider), logProgress);
}

eng::Sequence loadScene(eng::World& world, int buildIndex, eng::Ref<eng::Object> loadingScreen,
                        eng::Ref<eng::Slider> slider, bool logProgress) {
    return followLoad(world.scenes().loadAsync(buildIndex), std::move(loadingScreen), std::move(slider),
                      logProgress);
}

}  // namespace game
