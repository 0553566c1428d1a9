/*
 * Polls each frame for the tag's container and adopts it once; the tag must be set before the
 * first update.
 */
#include "game/bosses/common/pool_carrier.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace game {

void PoolCarrier::update() {
    if (carried_) return;
    if (containerName_.empty()) containerName_ = tag + " Container";
    if (eng::Object* container = world().find(containerName_)) {
        container->setParent(&gameObject(), true);
        carried_ = true;
    }
}

}  // namespace game
