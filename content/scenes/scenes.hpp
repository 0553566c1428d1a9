#pragma once
// The scenes of the build, by index and name.

#include "content/content.hpp"

namespace content::scenes {

inline constexpr const char* kEngineDemo = "Engine Demo";

void registerAll(eng::World& world, Services& services);

// One builder per scene file.
void buildEngineDemo(eng::World& world);

}  // namespace content::scenes
