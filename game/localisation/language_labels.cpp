/*
 * Keeps labels in step with the saved language by comparing it each frame with the one shown and
 * rewriting them only on a difference.
 */
#include "game/localisation/language_labels.hpp"

#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void LanguageLabels::add(eng::Text& label, Texts texts) {
    // Before the first update shown_ is -1, and the text waits for that update.
    if (isGameLanguage(shown_)) label.text = texts[static_cast<size_t>(shown_)];
    labels_.push_back({eng::Ref<eng::Text>(&label), std::move(texts)});
}

void LanguageLabels::update() {
    const GameStats* stats = GameStats::stats.get();
    const int language = stats && isGameLanguage(stats->LanguageSelect) ? stats->LanguageSelect : kEnglish;
    if (language == shown_) return;
    shown_ = language;
    for (const Label& l : labels_)
        if (eng::Text* text = l.label.get()) text->text = l.texts[static_cast<size_t>(language)];
}

}  // namespace game
