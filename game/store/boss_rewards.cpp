/*
 * Offers and pays the coins and crystals due after a boss stage. Start picks the amounts by level,
 * fills the labels and decides whether the panel shows; collecting pays those same amounts.
 * BossRewardCollected in the stats links the two and is saved with the payment.
 */
#include "game/store/boss_rewards.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"

#include <string>

namespace game {

namespace {

struct Reward {
    int level, coins, crystals;
};

// A later boss pays more: the store after it has dearer tiers on offer.
constexpr Reward kRewards[] = {{2, 100, 10}, {3, 125, 15}, {4, 150, 20}, {5, 200, 25}, {6, 250, 30}};

constexpr int kBossStage = 3;

}  // namespace

void BossRewards::onStart() {
    const GameStats* stats = GameStats::stats.get();
    if (!stats) {
        eng::log::error("BossRewards: no GameStats, no reward is offered");
        if (BossRewardsObject) BossRewardsObject->setActive(false);
        return;
    }
    for (const Reward& reward : kRewards) {
        // A level without a row keeps the amounts set on the component; level 4 gets 150 coins and
        // 20 crystals.
        if (reward.level != stats->LevelIndicator) continue;
        BossCoinReward = reward.coins;
        BossCrystalReward = reward.crystals;
    }
    if (CoinRewardDisplay) CoinRewardDisplay->text = std::to_string(BossCoinReward);
    if (CrystalRewardDisplay) CrystalRewardDisplay->text = std::to_string(BossCrystalReward);
    if (BossRewardsObject)
        BossRewardsObject->setActive(stats->LevelCount == kBossStage && !stats->BossRewardCollected);
}

void BossRewards::Collect() {
    GameStats* stats = GameStats::stats.get();
    if (!stats || stats->BossRewardCollected) return;
    stats->coins += static_cast<float>(BossCoinReward);
    stats->crystals += static_cast<float>(BossCrystalReward);
    // Set before the save, so that the stored stats hold the payment and the flag together.
    stats->BossRewardCollected = true;
    stats->SaveStats();
}

}  // namespace game
