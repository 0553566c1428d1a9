/*
 * Turns saved upgrade levels into available powers. restoreUnlockedTiers pairs each family's level
 * with its tiers and appends what tiersUnlockedBy returns, so calling it again adds nothing twice.
 */
#include "game/powers/upgrade_tiers.hpp"

#include "game/state/game_stats.hpp"

#include <algorithm>

namespace game {

std::vector<const Power*> tiersUnlockedBy(int level, const PowerTiers& tiers, bool firstTierIsStartingPower) {
    std::vector<const Power*> out;
    // Level 3 gives tiers 1 to 3, or 2 and 3 when the first is a starting power; level 7 counts as
    // 4.
    const int last = std::clamp(level, 0, int(tiers.size()));
    // Tiers count from 1 but the array from 0; null entries are skipped.
    for (int tier = firstTierIsStartingPower ? 2 : 1; tier <= last; ++tier)
        if (const Power* p = tiers[size_t(tier - 1)]) out.push_back(p);
    return out;
}

void restoreUnlockedTiers(GameStats& stats, const UpgradeTiers& tiers) {
    const struct {
        int level;
        const PowerTiers& tiers;
        bool startingTier;
    } families[] = {
        {stats.CarrotMissleLevel, tiers.CarrotMissleTiers, true},
        {stats.EarDefenceLevel, tiers.EarShieldTiers, true},
        {stats.RadishMissleLevel, tiers.RadishMissleTiers, false},
        {stats.KickReflectLevel, tiers.KickReflectTiers, false},
        {stats.MagicLaserLevel, tiers.MagicLaserTiers, false},
    };
    for (const auto& family : families)
        for (const Power* p : tiersUnlockedBy(family.level, family.tiers, family.startingTier))
            if (std::find(stats.UnlockedPowers.begin(), stats.UnlockedPowers.end(), p) == stats.UnlockedPowers.end())
                stats.UnlockedPowers.push_back(p);
}

}  // namespace game
