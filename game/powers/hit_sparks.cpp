/*
 * Asks the pooler for sparks; the result tells whether a pooler was there, not whether sparks came
 * out.
 */
#include "game/powers/hit_sparks.hpp"

#include "engine/core/log.hpp"
#include "game/powers/names.hpp"
#include "game/core/object_pooler.hpp"

namespace game {

bool spawnHitSparks(const eng::Ref<ObjectPooler>& pooler, std::string_view tag, eng::Vec3 at) {
    if (!pooler) {
        eng::log::info(power_names::kNoObjectPooler);
        return false;
    }
    pooler->SpawnFromPool(tag, at, {});
    return true;
}

}  // namespace game
