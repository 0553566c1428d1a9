#pragma once
// How each of the twenty skins becomes usable: the default always, five bought for crystals, five
// with the bosses of levels 1 to 5, one with the final boss, and the rest once the skin page has been
// opened.

#include <array>

namespace game {

class GameStats;

inline constexpr float kSkinPrice = 50;

// The skinConditions entry a bought skin keeps, or -1 for a skin that is not bought.
int boughtSkinEntry(int skin);
// The level whose boss unlocks the skin (1 to 5, 6 for the final boss), or 0 for a skin no boss unlocks.
int bossOfSkin(int skin);
bool skinUnlocked(const GameStats& stats, int skin);

// The skins that open with the page itself (skinConditions entry 1).
inline constexpr int kAvailableSkinsEntry = 1;
inline constexpr std::array<int, 5> kBoughtSkins{1, 10, 15, 18, 19};

}  // namespace game
