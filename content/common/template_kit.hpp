#pragma once
// The few pieces every object template is made of, one of each, so that families, bosses and pickups
// read alike and a fix lands once.

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "game/core/object_pooler.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AnimationGraph;
class AudioClip;
class BoxCollider2D;
class CircleCollider2D;
class SpriteRenderer;
class Templates;
class World;
}  // namespace eng

namespace content {

// The resource path a template is registered and found under.
std::string prefabPath(std::string_view name);

// A sprite on the object itself.
eng::SpriteRenderer& addSprite(eng::Object& o, const std::string& sprite, eng::Vec2 size, int order,
                               eng::Vec2 pivot = {0.5f, 0.5f});
// A child object showing a sprite, at a place relative to its parent.
eng::Object& spriteChild(eng::Object& parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                         eng::Vec3 at, int order, eng::Vec2 pivot = {0.5f, 0.5f});

// An enemy's picture with its animation graph, on a child "Body" so that the clips' bobbing and
// squashing leave the enemy's own place and turn alone; turned over for the mirrored world, and hidden
// at first for an enemy that shows itself when it appears.
eng::Object& animatedPicture(eng::Object& root, const std::string& sprite, eng::Vec2 size, int order, bool mirrored,
                             std::shared_ptr<const eng::AnimationGraph> graph, bool hiddenAtFirst, eng::Vec3 at = {});

eng::BoxCollider2D& triggerBox(eng::Object& o, eng::Vec2 size, eng::Vec2 offset = {});
eng::CircleCollider2D& triggerCircle(eng::Object& o, float radius);

// Whatever hurts the character on touch: the enemy shots' tag and layer, and the damage record.
void enemyShot(eng::Object& o);
// An enemy's or a boss's body: the tag player attacks look for, and the enemies' layer.
void enemyBody(eng::Object& o);

// sounds/<name>.wav, or nothing without an audio system (a world built for a unit test).
std::shared_ptr<const eng::AudioClip> soundClip(eng::World& world, std::string_view name);
// The object's own voice, played each time it is thrown.
void addVoice(eng::Object& o, std::string_view sound, float volume);

// Makes a place a group spawner sending those groups (names below "Prefabs/"): its enemies gather
// under a container that rides with the place.
void addEnemySpawner(eng::Object& place, const std::vector<std::string>& groups);

// A pool of copies gathered under their container, from the template "Prefabs/" + tag; a missing
// template is a log line and an empty pool.
game::ObjectPooler::pool poolEntry(const eng::Templates& templates, std::string_view tag, int size);

}  // namespace content
