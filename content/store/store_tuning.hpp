#pragma once
// The store's numbers: the prices of hearts and mana, the tier weights of the power offers for every
// stage that leads to a store, the Library boss's reward and the coin offer's reward.

namespace game {
class BossRewards;
class Shop;
}  // namespace game

namespace content {

// Coins the store's reward offer grants: about what a boss pays, so the offer helps without
// replacing the boss.
inline constexpr int kStoreOfferCoins = 100;

void authorShopTuning(game::Shop& shop);
void authorBossReward(game::BossRewards& rewards);

}  // namespace content
