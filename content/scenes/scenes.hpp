#pragma once
// The scenes of the build, registered by name and build index (game/core/scenes.hpp).

#include "content/content.hpp"
#include "game/core/scenes.hpp"

namespace content::scenes {

using namespace game::scenes;

void registerAll(eng::World& world, Services& services);

// One builder per scene file.
void buildEngineDemo(eng::World& world);
// Levels 2 to 6 until each has its own scene: the Library's builder under the level's name, so the
// run's chain of scenes goes end to end.
void buildStandInLevel(eng::World& world);

}  // namespace content::scenes
