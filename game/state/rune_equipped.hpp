#pragma once
// Whether either rune slot of the state object holds the rune; false while there is no state object.

#include "game/state/game_stats.hpp"

namespace game {

inline bool runeEquipped(Rune rune) {
    const GameStats* stats = GameStats::stats.get();
    return stats && (stats->Rune1 == rune || stats->Rune2 == rune);
}

}  // namespace game
