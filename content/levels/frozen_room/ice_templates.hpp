#pragma once
// The Frozen Room's ice creatures as templates under "Prefabs/": the ice bat in its root with its perch
// and its marker (" (Down)" turned over for the mirrored world; "IceBat" is the one the Yeti keeps),
// the ice golem in its root with its three boulders, the snake warning and the snake in their pools,
// and the groups the two timed stages send ("IceRoom/...").

#include <string>
#include <vector>

namespace eng {
class Templates;
}

namespace content::frozen_room {

inline constexpr const char* kIceBat = "IceBat";
inline constexpr const char* kIceGolem = "IceGolem";
inline constexpr const char* kMirrored = " (Down)";

// How fast the snake runs against the scroll, in the frame of the screen (its pool rides with the
// spawner places): it comes out 30 units ahead of its warning, well off the screen, and crosses the
// whole screen in its 3 s.
inline constexpr float kSnakeSpeed = -18;

void registerIceTemplates(eng::Templates& templates);

// The group templates (names below "Prefabs/") a spawner of that stage (1 or 2) and world sends.
std::vector<std::string> iceGroupNames(int stage, bool mirrored);

}  // namespace content::frozen_room
