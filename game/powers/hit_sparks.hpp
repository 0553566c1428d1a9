#pragma once
// The sparks a player projectile leaves where it hits.

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

#include <string_view>

namespace game {

class ObjectPooler;

// Hands out the sparks at `at`; returns false (and logs "no objectPooler") when there is no pooler.
// A pooler without the sparks' pool logs its own line and hands out nothing, which is all right here.
bool spawnHitSparks(const eng::Ref<ObjectPooler>& pooler, std::string_view tag, eng::Vec3 at);

}  // namespace game
