#pragma once
// A hint shown once over the first stage of a run's first level, in the language of the save: after the
// stage's banner has gone, it fades in, stays long enough to be read and fades out, and its object is
// switched off for good. A later stage, level or run in the same scene never shows it again.
// The enemies keep near the rift line, so the hint keeps to the edge of the screen farthest from it: the
// top while the camera shows the normal world, the bottom while it shows the mirrored one. When the bunny
// changes worlds the hint fades out at once, moves, and fades back in once the camera has brought the new
// view in: while the camera travels, the books slide across the band the hint is going to.
//
// Authoring: on a HUD object with a CanvasGroup (`group`, starts transparent) holding the Text `label`;
// `cha` the character, `view` the camera rig, `overNormalWorld` and `overMirroredWorld` where the hint
// stands in each view.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/ui_factory.hpp"

#include <string>

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace game {

class character;
class MoveCamera;

class StageHint : public eng::Component {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::CanvasGroup> group;
    eng::Ref<character> cha;
    eng::Ref<MoveCamera> view;
    eng::ui::Place overNormalWorld;
    eng::ui::Place overMirroredWorld;
    std::string English_Hint;
    std::string Español_Hint;
    std::string Frances_Hint;
    int level = 1;             // the level and stage it belongs to
    int stage = 1;
    float showAfter = 5.5f;    // seconds of game time after the stage's start
    float showFor = 8.0f;      // fully shown
    float fadeSeconds = 0.5f;
    float moveFadeSeconds = 0.1f;  // out, and in again, when it changes its place
    float settledWithin = 0.1f;    // world units between the camera and its view for the view to count as in

    // It has been on screen (faded in) during this stage.
    bool wasShown() const { return shown_; }
    // It stands where it does over the mirrored world.
    bool overMirrored() const { return mirrored_; }

    void onStart() override;
    void update() override;

private:
    bool bunnyMirrored() const;
    bool viewSettled() const;
    void standOver(bool mirrored);
    // The alpha of the move between the two places (1 where it stands, 0 on its way).
    float followTheBunny();

    float clock_ = 0;
    bool shown_ = false;
    bool mirrored_ = false;
    float moveAlpha_ = 1;
};

}  // namespace game
