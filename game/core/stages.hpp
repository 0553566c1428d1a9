#pragma once
// How a level is played: two timed stages, then its boss. GameStats.LevelCount counts the stage within
// the level (1 to 3) and LevelIndicator the level (1 to 6).

namespace game::stages {

inline constexpr int kStagesPerLevel = 3;
inline constexpr int kBossStage = 3;
inline constexpr int kLevelCount = 6;
// GameStats.LevelReached once the final boss is beaten (the last level, plus one).
inline constexpr int kFinalBossBeaten = kLevelCount + 1;

inline constexpr bool isBossStage(int levelCount) { return levelCount == kBossStage; }

}  // namespace game::stages
