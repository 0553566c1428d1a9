/*
 * On start, asks the world to destroy the object after `seconds`.
 */
#include "engine/core/destroy_after.hpp"

#include "engine/core/world.hpp"

namespace eng {

void DestroyAfter::onStart() { world().destroy(gameObject(), seconds); }

}  // namespace eng
