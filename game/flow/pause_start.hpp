#pragma once
// A scene's opening freeze: game time stands still behind a picture, which fades away after
// `pausetime1` real seconds; `pausetime2` real seconds later game time runs again.
//
// It must start after the level's GameManager, whose start-up sets game time running.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Image;
}

namespace game {

class PauseStart : public eng::Component {
public:
    float pausetime1 = 1.0f;  // real seconds before the picture starts to fade
    float pausetime2 = 1.0f;  // real seconds from the fade's start until game time runs
    bool pause = false;
    eng::Ref<eng::Image> image;

    // The fade's pace: a tenth of the opacity every tenth of a real second.
    static constexpr float kFadeStepSeconds = 0.1f;
    static constexpr float kFadeStep = 0.1f;

    void onStart() override;

private:
    eng::Sequence Freeze();
    eng::Sequence FadeImage();
};

}  // namespace game
