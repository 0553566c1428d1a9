#pragma once
// Level 1, the Library: played three times in a row (two timed stages and the Wyrm's fight).

#include <string_view>

namespace eng {
class World;
}

namespace content {

inline constexpr int kLibraryBuildIndex = 2;
inline constexpr std::string_view kLibrarySceneName = "Level 1 (Library)";

void buildLibraryLevel(eng::World& world);

}  // namespace content
