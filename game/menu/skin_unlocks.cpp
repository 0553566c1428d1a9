/*
 * Answers which skins a player may use, from the boolean conditions and LevelReached in GameStats.
 * skinUnlocked takes the first rule that fits a skin, so the order of its tests decides the
 * result.
 */
#include "game/menu/skin_unlocks.hpp"

#include "game/core/skins.hpp"
#include "game/core/stages.hpp"
#include "game/state/game_stats.hpp"

namespace game {

int boughtSkinEntry(int skin) {
    switch (skin) {
        // Entry 1 is skipped because kAvailableSkinsEntry uses it.
        case 1: return 0;
        case 10: return 2;
        case 15: return 3;
        case 18: return 4;
        case 19: return 5;
        default: return -1;
    }
}

int bossOfSkin(int skin) {
    // Skin 2 gives level 1 and skin 6 gives level 5.
    if (skin >= 2 && skin <= 6) return skin - 1;
    if (skin == 17) return stages::kLevelCount;
    return 0;
}

bool skinUnlocked(const GameStats& stats, int skin) {
    if (skin == 0) return true;
    if (const int entry = boughtSkinEntry(skin); entry >= 0) return stats.skinConditions[static_cast<size_t>(entry)];
    if (skin == 17) return stats.LevelReached == stages::kFinalBossBeaten;
    // The boss of level L is beaten once a later level has been reached.
    if (const int level = bossOfSkin(skin); level > 0) return stats.LevelReached > level;
    if (skin > 0 && skin < skins::kSkinCount) return stats.skinConditions[kAvailableSkinsEntry];
    return false;
}

}  // namespace game
