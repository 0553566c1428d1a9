/*
 * Checks every frame, through destroyWhenEmpty, whether any child is left.
 */
#include "game/spawning/goblin_herd.hpp"

#include "game/spawning/enemy_group.hpp"

namespace game {

void GoblinHerd::update() { destroyWhenEmpty(gameObject()); }

}  // namespace game
