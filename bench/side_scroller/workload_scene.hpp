#pragma once
// Builds the workload's scene in a world: the player, the shots, the enemies, the sprites, the label.

#include "workload_rules.hpp"

#include <string>

namespace eng {
class Object;
class World;
}  // namespace eng

namespace workload {

struct SceneSetup {
    std::string sprite = "sprites/projectiles/radish_missile.svg";
};

// The world must have its physics and render systems; returns the player.
eng::Object& buildScene(eng::World& world, Lcg& rng, Counters& counters, const SceneSetup& setup);

}  // namespace workload
