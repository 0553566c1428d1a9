#pragma once
// The scenes of the build, registered by name and build index (game/core/scenes.hpp).

#include "content/content.hpp"
#include "game/core/scenes.hpp"

namespace content::scenes {

using namespace game::scenes;

void registerAll(eng::World& world, Services& services);

// One builder per scene file; the levels' come from the level table.
void buildEngineDemo(eng::World& world);

}  // namespace content::scenes
