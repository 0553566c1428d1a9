#pragma once
// Where each achievement's condition sits in GameStats.AchivementConditions: saved files keep the
// array by index, so the numbers never move.

namespace game::achievements {

inline constexpr int kCount = 15;

// Reaching levels 2 to 5
inline constexpr int kReachedLevel1 = 0;
inline constexpr int kReachedLevel2 = 1;
inline constexpr int kReachedLevel3 = 2;
inline constexpr int kReachedLevel4 = 3;
inline constexpr int kReachedLevel5 = 4;
// Beating the final boss
inline constexpr int kGameBeaten = 5;
inline constexpr int kThousandCoins = 6;
inline constexpr int kFiveHundredCrystals = 7;
inline constexpr int kAllRunItems = 8;
// Carrying the top tier of a family as one power, and as both
inline constexpr int kOneTopTierPower = 9;
inline constexpr int kTwoTopTierPowers = 10;
inline constexpr int kFourHundredMonsters = 11;
inline constexpr int kThousandCoinsSpent = 12;
// Nothing in the game earns it: a secret kept for later.
inline constexpr int kHidden = 13;
// A boss beaten without losing a heart
inline constexpr int kFlawlessBoss = 14;

}  // namespace game::achievements
