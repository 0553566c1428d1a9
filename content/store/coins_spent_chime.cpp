#include "content/store/coins_spent_chime.hpp"

#include "game/state/game_stats.hpp"

namespace content {

void CoinsSpentChime::onStart() {
    if (const game::GameStats* stats = game::GameStats::stats.get()) lastCoins_ = stats->coins;
}

void CoinsSpentChime::update() {
    const game::GameStats* stats = game::GameStats::stats.get();
    if (!stats) return;
    if (stats->coins < lastCoins_ && chime) {
        // Off and on again: the animation starts over for every purchase, however close together.
        chime->setActive(false);
        chime->setActive(true);
    }
    lastCoins_ = stats->coins;
}

}  // namespace content
