#pragma once
// The small health bar over an enemy: a world-space "Canvas" with its "Slider", where EnemyHealth
// finds it.

namespace eng {
class Object;
class SpriteRenderer;
}

namespace content {

// Over the enemy's centre by `height` world units. With `shownWith`, the bar shows only while that
// picture is drawn (an enemy that waits hidden before it appears); with `byAlpha`, also not while the
// picture is wholly transparent.
void addEnemyHealthBar(eng::Object& enemy, float height, eng::SpriteRenderer* shownWith = nullptr, bool byAlpha = false);

}  // namespace content
