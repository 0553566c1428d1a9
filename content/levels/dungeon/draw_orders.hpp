#pragma once
// The order the Dungeon's enemies, shots and beams are drawn in, back to front.

namespace content::dungeon {

inline constexpr int kHolderOrder = 10, kEnemyOrder = 12, kBossOrder = 13, kShotOrder = 14, kBeamOrder = 16;

}  // namespace content::dungeon
