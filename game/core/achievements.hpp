#pragma once
// Where each achievement's condition sits in GameStats.AchivementConditions: saved files keep the
// array by index, so the numbers never move.

namespace game::achievements {

// Reaching levels 2 to 5
inline constexpr int kReachedLevel2 = 1;
inline constexpr int kReachedLevel3 = 2;
inline constexpr int kReachedLevel4 = 3;
inline constexpr int kReachedLevel5 = 4;
inline constexpr int kThousandCoins = 6;
// Carrying the top tier of a family as one power, and as both
inline constexpr int kOneTopTierPower = 9;
inline constexpr int kTwoTopTierPowers = 10;
// A boss beaten without losing a heart
inline constexpr int kFlawlessBoss = 14;

}  // namespace game::achievements
