/*
 * Shows a heart price that grows with the hearts held and, on a click, adds one heart and saves
 * when the coins reach that price.
 */
#include "game/store/upgrades_shop.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void UpgradesShop::update() {
    const GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    // Worked out again each frame: 3 hearts held give 150, 4 give 200.
    heartCost = kCostPerHeartHeld * static_cast<float>(stats->numOfHearts);
    if (heartCostText) heartCostText->text = numberText(heartCost);
}

void UpgradesShop::OnButtonClickHeart() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    if (heartCost <= stats->coins) {
        stats->numOfHearts += 1;
        stats->SaveCurrentHearts = stats->numOfHearts;
        stats->SaveStats();
    } else {
        eng::log::info("You don't have enough coins!!!");
    }
}

}  // namespace game
