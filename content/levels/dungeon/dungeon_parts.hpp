#pragma once
// The small pieces the Dungeon's templates are put together from: a picture, a trigger area, what
// hurts the character on touch, a named sound's clip.

#include "engine/core/math.hpp"

#include <memory>
#include <string>

namespace eng {
class AudioClip;
class BoxCollider2D;
class CircleCollider2D;
class Object;
class World;
}  // namespace eng

namespace content::dungeon {

// Draw orders, back to front.
inline constexpr int kHolderOrder = 10, kEnemyOrder = 12, kBossOrder = 13, kShotOrder = 14, kBeamOrder = 16;

// A child of `parent` at `at` showing `sprite` (a path under assets/) at `size` world units.
eng::Object& picture(eng::Object& parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                     eng::Vec3 at, int order, eng::Vec2 pivot = {0.5f, 0.5f});
// Tag, layer and damage record of whatever hurts the character on touch.
void hurts(eng::Object& o);
// Tag and layer of an enemy body.
void enemyBody(eng::Object& o);
eng::BoxCollider2D& triggerBox(eng::Object& o, eng::Vec2 size, eng::Vec2 offset = {});
eng::CircleCollider2D& triggerCircle(eng::Object& o, float radius);
// The clip of a named sound ("sounds/<name>.wav"); empty without an audio system.
std::shared_ptr<const eng::AudioClip> soundClip(eng::World& world, const std::string& name);

}  // namespace content::dungeon
