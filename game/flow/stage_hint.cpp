/*
 * Shows a hint by multiplying two opacities each frame: a timeline counted from the start, and the
 * short fade around a change of place. The timeline keeps running while the hint moves, so a move
 * takes its time out of the reading time.
 */
#include "game/flow/stage_hint.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/camera_rigs.hpp"
#include "game/player/character.hpp"
#include "game/localisation/label_table.hpp"
#include "game/state/game_stats.hpp"

#include <algorithm>

namespace game {

void StageHint::onStart() {
    const GameStats* stats = GameStats::stats.get();
    // Cleared before the stage check, so the hint starts unseen in either case.
    if (group) group->alpha = 0;
    if (!stats || stats->LevelIndicator != level || stats->LevelCount != stage) {
        gameObject().setActive(false);
        return;
    }
    const int language = savedLanguage("StageHint").value_or(kEnglish);
    const std::string& text = language == kSpanish ? Español_Hint : language == kFrench ? Frances_Hint : English_Hint;
    if (label) label->text = text;
    standOver(bunnyMirrored());
}

bool StageHint::bunnyMirrored() const { return cha && cha->top; }

bool StageHint::viewSettled() const {
    const MoveCamera* rig = view.get();
    // Without a rig there is no travel to wait for.
    return !rig || eng::Vec3::distance(rig->gameObject().position(), rig->currentView) <= settledWithin;
}

void StageHint::standOver(bool mirrored) {
    mirrored_ = mirrored;
    if (auto* rect = gameObject().get<eng::RectTransform>()) (mirrored ? overMirroredWorld : overNormalWorld).applyTo(*rect);
}

float StageHint::followTheBunny() {
    // With 0.1 s a frame of 0.02 s moves the fade by 0.2; zero seconds jump at once.
    const float step = moveFadeSeconds > 0 ? time().deltaTime() / moveFadeSeconds : 1;
    if (bunnyMirrored() == mirrored_) {
        if (moveAlpha_ < 1 && !viewSettled()) return moveAlpha_ = 0;
        moveAlpha_ = std::min(1.0f, moveAlpha_ + step);
    } else {
        moveAlpha_ = std::max(0.0f, moveAlpha_ - step);
        // The place changes only at exactly 0, which the max above makes sure is reached.
        if (moveAlpha_ == 0) standOver(bunnyMirrored());
    }
    return moveAlpha_;
}

void StageHint::update() {
    clock_ += time().deltaTime();
    const float t = clock_ - showAfter;
    float alpha = 0;
    // With the defaults t = 0.25 gives 0.5; the hint is full from 0.5 to 8.5 and gone at 9, when
    // the clock stands at 14.5.
    if (t >= 0 && t < fadeSeconds) alpha = t / fadeSeconds;
    else if (t >= fadeSeconds && t < fadeSeconds + showFor) alpha = 1;
    else if (t >= fadeSeconds + showFor) alpha = 1 - (t - fadeSeconds - showFor) / fadeSeconds;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha >= 1) shown_ = true;
    if (alpha == 0 && bunnyMirrored() != mirrored_) standOver(bunnyMirrored());  // unseen: no need to fade
    alpha *= followTheBunny();
    if (group) group->alpha = alpha;
    if (t >= showFor + 2 * fadeSeconds) gameObject().setActive(false);  // once, and never again
}

}  // namespace game
