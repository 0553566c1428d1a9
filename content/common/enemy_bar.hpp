#pragma once
// The small health bar over an enemy: a world-space "Canvas" with its "Slider", where EnemyHealth
// finds it.

namespace eng {
class Object;
}

namespace content {

// Over the enemy's centre by `height` world units.
void addEnemyHealthBar(eng::Object& enemy, float height);

}  // namespace content
