/*
 * Schedules the object's destruction at its first activation when DestroyP is set.
 */
#include "game/enemies/common/proyectile.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void Proyectile::onStart() {
    if (DestroyP) world().destroy(gameObject(), kLifetime);
}

}  // namespace game
