#pragma once
// What the families' clips and graphs are written with. The engine's builders take their names as
// strings and the game's names are string_view constants, so each name is made a string where a clip
// or a graph is built (once, at registration).

#include "engine/core/math.hpp"

#include <string>
#include <string_view>

namespace content {

inline std::string ev(std::string_view name) { return std::string(name); }

// The scale a clip's keys leave a sprite at between its moves.
inline constexpr eng::Vec3 kRestScale{1, 1, 1};
// The tint an enemy flashes when a shot strikes it.
inline constexpr eng::Color kHurtRed{1, 0.45f, 0.45f, 1};

}  // namespace content
