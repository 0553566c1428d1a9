#pragma once
// The credits: the outro video, then three pages one after another with fades through black, then
// the main menu. Skip ends the video at once (the pages begin), and during the pages leaves for the
// menu. Reaching the credits ends the run: at its first activation the run in progress is cleared and
// saved, so the main menu offers no continue of a finished game.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class AudioMixer;
class CanvasGroup;
class Slider;
class VideoPlayer;
}  // namespace eng

namespace game {

class CreditsManager : public eng::Component {
public:
    eng::Ref<eng::VideoPlayer> video1;
    eng::Ref<eng::CanvasGroup> FadeToBlack;
    eng::Ref<eng::Object> Credits_1, Credits_2, Credits_3;
    float Credits1Time = 6, Credits2Time = 6, Credits3Time = 7;
    float transitiontime = 2;
    eng::AudioMixer* mainMixer = nullptr;  // the scene's; null: the world's audio system's
    bool IsWatchingOutro = false;
    eng::Ref<eng::Object> loadingScreen;
    eng::Ref<eng::Slider> slider;

    void Skip();
    void LoadMenu();

    void onCreate() override;

private:
    void startCredits();
    void fade(float to);
    eng::Sequence ShowCredits();
    bool creditsStarted_ = false;
    bool leaving_ = false;
};

}  // namespace game
