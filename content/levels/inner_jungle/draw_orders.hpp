#pragma once
// The order the Inner Jungle's plants and shots are drawn in, back to front.

namespace content::jungle {

inline constexpr int kPlantOrder = 12, kBossOrder = 13, kShotOrder = 14, kCloudOrder = 16;

}  // namespace content::jungle
