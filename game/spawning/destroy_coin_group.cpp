/*
 * Schedules the destruction of its object once, when it starts.
 */
#include "game/spawning/destroy_coin_group.hpp"

#include "engine/core/world.hpp"

namespace game {

void destroyCoinGroup::onStart() { world().destroy(gameObject(), kLifetime); }

}  // namespace game
