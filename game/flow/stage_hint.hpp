#pragma once
// A hint shown once over the first stage of a run's first level, in the language of the save: after the
// stage's banner has gone, it fades in, stays long enough to be read and fades out, and its object is
// switched off for good. A later stage, level or run in the same scene never shows it again.
//
// Authoring: on a HUD object with a CanvasGroup (`group`, starts transparent) holding the Text `label`.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <string>

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace game {

class StageHint : public eng::Component {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::CanvasGroup> group;
    std::string English_Hint;
    std::string Español_Hint;
    std::string Frances_Hint;
    int level = 1;             // the level and stage it belongs to
    int stage = 1;
    float showAfter = 5.5f;    // seconds of game time after the stage's start
    float showFor = 8.0f;      // fully shown
    float fadeSeconds = 0.5f;

    // It has been on screen (faded in) during this stage.
    bool wasShown() const { return shown_; }

    void onStart() override;
    void update() override;

private:
    float clock_ = 0;
    bool shown_ = false;
};

}  // namespace game
