#include "content/store/store_tuning.hpp"

#include "game/store/boss_rewards.hpp"
#include "game/store/shop.hpp"

namespace content {

namespace {

using game::TablesPerLevel;

// Tier weights (tiers 1 to 4, out of 100) of the store after each stage: stage 0 is the store a bought
// starting level opens with. Later stores lean towards the higher tiers, so the dearer powers turn up
// about when a run has earned the coins for them.
const TablesPerLevel kTables[] = {
    {1, 1, {80, 20, 0, 0}},   {1, 2, {70, 25, 5, 0}},   {1, 3, {60, 30, 10, 0}},
    {2, 0, {55, 35, 10, 0}},  {2, 1, {50, 35, 15, 0}},  {2, 2, {45, 35, 17, 3}},  {2, 3, {40, 35, 20, 5}},
    {3, 0, {40, 35, 20, 5}},  {3, 1, {35, 35, 23, 7}},  {3, 2, {30, 35, 27, 8}},  {3, 3, {25, 35, 30, 10}},
    {4, 0, {25, 35, 30, 10}}, {4, 1, {20, 33, 33, 14}}, {4, 2, {15, 30, 37, 18}}, {4, 3, {12, 28, 38, 22}},
    {5, 0, {12, 28, 38, 22}}, {5, 1, {10, 25, 40, 25}}, {5, 2, {8, 22, 40, 30}},  {5, 3, {5, 20, 40, 35}},
};

}  // namespace

void authorShopTuning(game::Shop& shop) {
    // A heart costs 12.5 coins for every heart held beyond the first two: 50 at the start of a run,
    // 175 for the last pair. Ten points of mana are a third of a starting bar.
    shop.costPerHeart = 12.5f;
    shop.lightManaCost = 40;
    shop.darkManaCost = 40;
    shop.table = {80, 20, 0, 0};
    shop.TablesPerLevelList.assign(std::begin(kTables), std::end(kTables));
}

void authorBossReward(game::BossRewards& rewards) {
    // The Library's Wyrm, a step below the Dungeon's boss.
    rewards.BossCoinReward = 75;
    rewards.BossCrystalReward = 5;
}

}  // namespace content
