#pragma once
// The intro: plays the intro clip and leaves for the main menu when it ends or when the player skips.
// The skip button's label follows the language of the save.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/core/scenes.hpp"

#include <string>

namespace eng {
class Slider;
class Text;
class VideoPlayer;
}  // namespace eng

namespace game {

class IntroManager : public eng::Component {
public:
    eng::Ref<eng::VideoPlayer> video1;
    eng::Ref<eng::VideoPlayer> myVideoPlayer;  // the same player; the one that is stopped
    eng::Ref<eng::Object> loadingScreen;
    eng::Ref<eng::Slider> loadSlider;
    eng::Ref<eng::Text> SkipText;
    std::string MainMenuName{scenes::kMainMenu};
    std::string English_Skip = "Skip";
    std::string Español_Skip = "Saltar";
    std::string Frances_Skip = "Sauter";

    static constexpr int kMainMenuBuildIndex = 1;

    void onStart() override;
    // The skip button; also the end of the intro clip.
    void LoadMenu();

private:
    bool leaving_ = false;
};

}  // namespace game
