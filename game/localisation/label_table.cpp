/*
 * Hands out the saved language number unchecked, so a caller must test it with isGameLanguage
 * before indexing by it.
 */
#include "game/localisation/label_table.hpp"

#include "game/state/game_stats.hpp"

namespace game {

std::optional<int> savedLanguage(const char* who) {
    if (!GameStats::stats) {
        eng::log::warn(std::string(who) + ": no GameStats, the labels stay as built");
        return std::nullopt;
    }
    return GameStats::stats->LanguageSelect;
}

}  // namespace game
