/*
 * Picks one list of lines at start and plays it through a timed sequence; a language change during
 * the clip has no effect on the list in use.
 */
#include "game/localisation/subtitles.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/system_language.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/label_table.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void Subtitles::onStart() {
    if (!SubtitleTextMesh) {
        eng::log::warn("Subtitles: no label to show them in");
        return;
    }
    // Blanks the label first, so it stays blank through initialTime and when no list is found.
    SubtitleTextMesh->text = " ";
    const GameStats* stats = GameStats::stats.get();
    const std::vector<std::string>* lines = nullptr;
    if (stats && stats->languageselected) {
        switch (stats->LanguageSelect) {
            case kEnglish: lines = &English_Subtitles; break;
            case kSpanish: lines = &Español_Subtitles; break;
            case kFrench: lines = &Frances_Subtitles; break;
            // A saved number outside the three leaves no list; the device language is not tried
            // then.
            default: break;
        }
    } else {
        const std::string device = deviceLanguage ? deviceLanguage() : eng::systemLanguage();
        if (device == "en") lines = &English_Subtitles;
        if (device == "es") lines = &Español_Subtitles;
        if (device == "fr") lines = &Frances_Subtitles;
    }
    if (!lines) return;
    startSequence(DisplaySubtitles(lines));
}

eng::Sequence Subtitles::DisplaySubtitles(const std::vector<std::string>* lines) {
    co_await eng::WaitRealSeconds{initialTime};
    // The timers set the length: with initialTime 1 and timers 2 and 3, lines appear at 1 and 3
    // seconds and the sequence ends at 6.
    for (size_t i = 0; i < SubtitleTimers.size(); ++i) {
        // A set shorter than its timings shows what it has and holds its last line.
        if (i < lines->size() && SubtitleTextMesh) SubtitleTextMesh->text = (*lines)[i];
        co_await eng::WaitRealSeconds{SubtitleTimers[i]};
    }
}

}  // namespace game
