#include "content/scenes/scenes.hpp"

namespace content::scenes {

void registerAll(eng::World& world, Services&) {
    // The engine demo stands first until the intro exists; then it moves behind the credits.
    world.scenes().add(0, kEngineDemo, buildEngineDemo);
}

}  // namespace content::scenes
