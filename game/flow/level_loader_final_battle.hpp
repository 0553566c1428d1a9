#pragma once
// The Final Battle's scene change: after the curtain, the scene of a build index loads with the
// slider's value logged each frame. Its sequence is started by whoever ends the battle.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Animator;
class Slider;
}  // namespace eng

namespace game {

class character;

class LevelLoaderFinalBattle : public eng::Component {
public:
    eng::Ref<eng::Object> loadingScreen;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Object> EndLevelAnimation;
    eng::Ref<eng::Animator> transition;
    float transitiontime = 1.0f;
    eng::Ref<eng::Object> MageBoss;  // authored; nothing reads it
    eng::Ref<character> cha;

    static constexpr float kWaitBeforeCurtain = 2.0f;

    void onStart() override;

    // loader.startSequence(loader.loadAsyncGame(9)) leaves for the credits.
    eng::Sequence loadAsyncGame(int SceneIndex);
};

}  // namespace game
