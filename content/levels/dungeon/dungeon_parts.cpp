/*
 * Supplies the building blocks of the Dungeon's templates: child pictures, tags and layers,
 * trigger colliders and sound clips. Each helper changes the object it is given, and those that
 * return a reference let the caller adjust the new part. Inside this namespace, enemyBody,
 * triggerBox, triggerCircle and soundClip hide the functions of the same names in content, so a
 * change there does not reach unqualified calls here.
 */
#include "content/levels/dungeon/dungeon_parts.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/proyectile.hpp"

namespace content::dungeon {

eng::Object& picture(eng::Object& parent, const std::string& name, const std::string& sprite, eng::Vec2 size,
                     eng::Vec3 at, int order, eng::Vec2 pivot) {
    eng::Object& o = parent.world().create(name, &parent);
    // Relative to the parent, so the picture moves with it.
    o.setLocalPosition(at);
    auto& s = o.add<eng::SpriteRenderer>();
    s.sprite = sprite;
    s.size = size;
    s.pivot = pivot;
    s.sortingOrder = order;
    return o;
}

void hurts(eng::Object& o) {
    o.tag = std::string(game::tags::kEnemyProyectile);
    o.layer = game::layers::kEnemyShot;
    o.add<game::Proyectile>();
}

void enemyBody(eng::Object& o) {
    o.tag = std::string(game::tags::kEnemy);
    o.layer = game::layers::kEnemy;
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

std::shared_ptr<const eng::AudioClip> soundClip(eng::World& world, const std::string& name) {
    auto* audio = world.system<eng::AudioSystem>();
    // Null when the world has no audio system, so templates can still be built without one.
    return audio ? audio->clips().load("sounds/" + name + ".wav") : nullptr;
}

}  // namespace content::dungeon
