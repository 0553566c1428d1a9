/*
 * Throws pooled leaves from a timed loop that begins with a wait, and gives each leaf its thrower
 * so that a kick can send it back there.
 */
#include "game/enemies/plants/carnovorous_plant_spawner.hpp"

#include "engine/core/world.hpp"
#include "game/enemies/plants/sharp_leaf_proyectile.hpp"
#include "game/core/object_pooler.hpp"

namespace game {

void CarnovorousPlantSpawner::onStart() {
    myObjectPooler = ObjectPooler::Instance;
    sharpLeafTag = "SharpLeaf";
}

void CarnovorousPlantSpawner::StartSpawning() { startSequence(Burst()); }

eng::Sequence CarnovorousPlantSpawner::Burst() {
    const double start = time().time();
    for (;;) {
        co_await eng::WaitSeconds{respawnTime};
        if (ObjectPooler* pool = myObjectPooler.get()) {
            const eng::Vec3 at = gameObject().position();
            const float y = at.y + static_cast<float>(world().random().range(-8, 7));
            if (eng::Object* leaf = pool->SpawnFromPool(sharpLeafTag, {at.x, y, 0}, {}))
                if (auto* shot = leaf->getInChildren<SharpLeafProyectile>()) shot->sourceTransform = sourceTransform;
        }
        // Tested after the throw, so even a SpawnTimer of 0 allows one leaf. With the defaults 1
        // and 4, exactly 4 s elapsed goes round for a fifth leaf, while 4.01 s stops after the
        // fourth.
        if (time().time() - start > SpawnTimer) co_return;
    }
}

}  // namespace game
