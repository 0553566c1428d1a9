#pragma once
// The boss bar across the top of the screen, in three parts (back, fill, frame) that the boss's
// collider events hide and show with its collider. EnemyHealth finds the gauge at "Canvas/Slider".

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

#include <array>

namespace content {

std::array<eng::Ref<eng::Object>, 3> addBossHealthBar(eng::Object& body, float fullHealth);

}  // namespace content
