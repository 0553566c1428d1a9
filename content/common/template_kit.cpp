/*
 * Builds the common parts of object templates straight onto the object passed in: sprites, trigger
 * colliders, tags and layers, sounds and spawners. The helpers returning a reference hand back the
 * component or child just made, so a caller can set further fields on it. Pictures are layered:
 * animatedPicture goes through spriteChild, which goes through addSprite. Templates and their
 * pools meet through prefabPath, which both sides must use for a lookup to succeed.
 */
#include "content/common/template_kit.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/spawning/enemy_spawner.hpp"

namespace content {

// For example, "KickReflect" gives "Prefabs/KickReflect".
std::string prefabPath(std::string_view name) { return "Prefabs/" + std::string(name); }

eng::SpriteRenderer& addSprite(eng::Object& o, const std::string& sprite, eng::Vec2 size, int order, eng::Vec2 pivot) {
    auto& s = o.add<eng::SpriteRenderer>();
    s.sprite = sprite;
    s.size = size;
    s.pivot = pivot;
    s.sortingOrder = order;
    return s;
}

eng::Object& spriteChild(eng::Object& parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                         eng::Vec3 at, int order, eng::Vec2 pivot) {
    eng::Object& o = parent.world().create(name, &parent);
    o.setLocalPosition(at);
    addSprite(o, sprite, size, order, pivot);
    return o;
}

eng::Object& animatedPicture(eng::Object& root, const std::string& sprite, eng::Vec2 size, int order, bool mirrored,
                             std::shared_ptr<const eng::AnimationGraph> graph, bool hiddenAtFirst, eng::Vec3 at) {
    eng::Object& p = spriteChild(root, "Body", sprite, size, at, order);
    // Never null here, because spriteChild has just added the renderer.
    auto* s = p.get<eng::SpriteRenderer>();
    s->flipY = mirrored;
    // Only the renderer is switched off; the object stays active, and its Animator is not disabled
    // with it.
    if (hiddenAtFirst) s->setEnabled(false);
    p.add<eng::Animator>().graph = std::move(graph);
    return p;
}

eng::BoxCollider2D& triggerBox(eng::Object& o, eng::Vec2 size, eng::Vec2 offset) {
    auto& box = o.add<eng::BoxCollider2D>();
    box.size = size;
    box.offset = offset;
    box.isTrigger = true;
    return box;
}

eng::CircleCollider2D& triggerCircle(eng::Object& o, float radius) {
    auto& c = o.add<eng::CircleCollider2D>();
    c.radius = radius;
    c.isTrigger = true;
    return c;
}

void enemyShot(eng::Object& o) {
    o.tag = std::string(game::tags::kEnemyProyectile);
    o.layer = game::layers::kEnemyShot;
    o.add<game::Proyectile>();
}

void enemyBody(eng::Object& o) {
    o.tag = std::string(game::tags::kEnemy);
    o.layer = game::layers::kEnemy;
}

std::shared_ptr<const eng::AudioClip> soundClip(eng::World& world, std::string_view name) {
    auto* audio = world.system<eng::AudioSystem>();
    // "Goblin Hit" loads "sounds/Goblin Hit.wav"; callers must accept a null clip.
    return audio ? audio->clips().load("sounds/" + std::string(name) + ".wav") : nullptr;
}

void addVoice(eng::Object& o, std::string_view sound, float volume) {
    auto& voice = o.add<eng::AudioSource>();
    voice.clip = soundClip(o.world(), sound);
    voice.volume = volume;
}

void addEnemySpawner(eng::Object& place, const std::vector<std::string>& groups) {
    eng::Object& container = place.world().create("Enemy Container", &place);
    // Zero offset, so the container sits exactly on the place.
    container.setLocalPosition({});
    auto& spawner = place.add<game::EnemySpawner>();
    spawner.enemyName = groups;
    // The spawner refers to the container made above, so that child must exist first.
    spawner.enemyContainer = &container;
}

game::ObjectPooler::pool poolEntry(const eng::Templates& templates, std::string_view tag, int size) {
    game::ObjectPooler::pool p;
    p.tag = std::string(tag);
    p.size = size;
    p.Parent = true;
    // The tag doubles as the template name, so a pool tag must match the name its template was
    // registered under.
    p.prefab = templates.find(prefabPath(tag));
    // The entry is still returned, with its tag and size but a null prefab.
    if (!p.prefab) eng::log::warn("no template registered for the pool " + p.tag);
    return p;
}

}  // namespace content
