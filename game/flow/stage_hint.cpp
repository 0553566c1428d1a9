#include "game/flow/stage_hint.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/label_table.hpp"
#include "game/state/game_stats.hpp"

#include <algorithm>

namespace game {

void StageHint::onStart() {
    const GameStats* stats = GameStats::stats.get();
    if (group) group->alpha = 0;
    if (!stats || stats->LevelIndicator != level || stats->LevelCount != stage) {
        gameObject().setActive(false);
        return;
    }
    const int language = savedLanguage("StageHint").value_or(kEnglish);
    const std::string& text = language == kSpanish ? Español_Hint : language == kFrench ? Frances_Hint : English_Hint;
    if (label) label->text = text;
}

void StageHint::update() {
    clock_ += time().deltaTime();
    const float t = clock_ - showAfter;
    float alpha = 0;
    if (t >= 0 && t < fadeSeconds) alpha = t / fadeSeconds;
    else if (t >= fadeSeconds && t < fadeSeconds + showFor) alpha = 1;
    else if (t >= fadeSeconds + showFor) alpha = 1 - (t - fadeSeconds - showFor) / fadeSeconds;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (group) group->alpha = alpha;
    if (alpha >= 1) shown_ = true;
    if (t >= showFor + 2 * fadeSeconds) gameObject().setActive(false);  // once, and never again
}

}  // namespace game
