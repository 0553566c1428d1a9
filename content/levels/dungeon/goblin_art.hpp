/*
 * Holds the picture paths and world sizes that the goblin templates and animation graphs share, so
 * that both name the same art.
 */
#pragma once
// Where the goblins' pictures are (under assets/), and their sizes in world units (108 reference
// pixels to the unit, see assets/README.md).

#include "engine/core/math.hpp"

namespace content::dungeon::goblin_art {

inline constexpr const char* kArcher = "sprites/goblins/archer.svg";
// Shown in place of kArcher by the attack clip, which changes the picture but not its size, so
// both are drawn at kArcherSize.
inline constexpr const char* kArcherDraw = "sprites/goblins/archer_draw.svg";
inline constexpr const char* kShieldGoblin = "sprites/goblins/shield_goblin.svg";
inline constexpr const char* kShaman = "sprites/goblins/shaman.svg";
inline constexpr const char* kShamanCast = "sprites/goblins/shaman_cast.svg";
inline constexpr const char* kMoneyBag = "sprites/goblins/money_bag.svg";
inline constexpr const char* kTroll = "sprites/goblins/troll.svg";
inline constexpr const char* kTrollSwing = "sprites/goblins/troll_swing.svg";
inline constexpr const char* kArrow = "sprites/goblins/arrow.svg";
inline constexpr const char* kSlimeSlash = "sprites/goblins/slime_slash.svg";

// The float literals matter: 144.0f / 108 is about 1.33 units, while whole numbers would divide to
// 1.
inline constexpr eng::Vec2 kArcherSize{144.0f / 108, 144.0f / 108};
inline constexpr eng::Vec2 kShieldGoblinSize{160.0f / 108, 160.0f / 108};
inline constexpr eng::Vec2 kShamanSize{128.0f / 108, 154.0f / 108};
inline constexpr eng::Vec2 kMoneyBagSize{64.0f / 108, 64.0f / 108};
inline constexpr eng::Vec2 kTrollSize{324.0f / 108, 324.0f / 108};
// About 1.3 by 0.33 units.
inline constexpr eng::Vec2 kArrowSize{140.0f / 108, 36.0f / 108};
inline constexpr eng::Vec2 kSlimeSlashSize{162.0f / 108, 216.0f / 108};

}  // namespace content::dungeon::goblin_art
