#pragma once
// Where the Frozen Room's pictures are (under assets/, made by tools/gen_frozen_room.py), their sizes in
// world units (108 reference pixels to the unit) and the order they are drawn in, back to front.

#include "engine/core/math.hpp"

namespace content::frozen_room::art {

inline constexpr const char* kBat = "sprites/frozen_room/ice_bat.svg";
inline constexpr const char* kBatDive = "sprites/frozen_room/ice_bat_dive.svg";
inline constexpr const char* kGolem = "sprites/frozen_room/ice_golem.svg";
inline constexpr const char* kGolemThrow = "sprites/frozen_room/ice_golem_throw.svg";
inline constexpr const char* kBoulder = "sprites/frozen_room/boulder.svg";
inline constexpr const char* kWarning = "sprites/frozen_room/snake_warning.svg";
inline constexpr const char* kWarningArrow = "sprites/frozen_room/warning_arrow.svg";
inline constexpr const char* kSnake = "sprites/frozen_room/snake.svg";
inline constexpr const char* kYeti = "sprites/frozen_room/yeti.svg";
inline constexpr const char* kYetiThrow = "sprites/frozen_room/yeti_throw.svg";
inline constexpr const char* kFist = "sprites/frozen_room/ice_fist.svg";
inline constexpr const char* kFistCrack = "sprites/frozen_room/fist_crack.svg";
inline constexpr const char* kLance = "sprites/books/ice_lance.svg";

inline constexpr eng::Vec2 kBatSize{128.0f / 108, 96.0f / 108};
inline constexpr eng::Vec2 kGolemSize{216.0f / 108, 216.0f / 108};
inline constexpr eng::Vec2 kBoulderSize{64.0f / 108, 64.0f / 108};
inline constexpr eng::Vec2 kWarningSize{96.0f / 108, 96.0f / 108};
inline constexpr eng::Vec2 kWarningArrowSize{72.0f / 108, 40.0f / 108};
inline constexpr eng::Vec2 kSnakeSize{216.0f / 108, 54.0f / 108};
inline constexpr eng::Vec2 kYetiSize{324.0f / 108, 324.0f / 108};
inline constexpr eng::Vec2 kFistSize{130.0f / 108, 778.0f / 108};
inline constexpr eng::Vec2 kFistPivot{0.5f, 4.2f / 7.2f};  // the fist's root: where the shaft meets the arm
inline constexpr eng::Vec2 kFistCrackSize{160.0f / 108, 60.0f / 108};
inline constexpr eng::Vec2 kLanceSize{1.0f, 0.3f};

inline constexpr int kBoulderOrder = 11, kEnemyOrder = 12, kBossOrder = 13, kShotOrder = 14, kSignOrder = 15;

}  // namespace content::frozen_room::art
