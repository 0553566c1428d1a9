#include "content/common/character_effects.hpp"

#include "engine/core/destroy_after.hpp"
#include "engine/core/object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/sprite_flash.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace content {

namespace {

using eng::Object;

// A flash under the particles, on a child so that whoever scales the effect's root keeps its scale.
struct Flash {
    const char* sprite;
    float size;  // world units at full growth
    float seconds;
    float fromScale;  // of the full size, at the start
};

void flash(Object& root, const Flash& f) {
    Object& o = root.world().create("Flash", &root);
    auto& look = o.add<eng::SpriteRenderer>();
    look.sprite = f.sprite;
    look.size = {f.size, f.size};
    look.sortingLayer = eng::sorting::kEffects;
    auto& grow = o.add<eng::SpriteFlash>();
    grow.seconds = f.seconds;
    grow.fromScale = f.fromScale;
    grow.toScale = 1;
}

// Particles thrown out at the start, all gone before the effect's life ends.
struct Burst {
    const char* sprite;
    int count;
    eng::EmitShape shape;
    eng::FloatRange lifetime, speed, size;  // seconds, world units per second, world units
    eng::Color colour = eng::Color::white();
    float radius = 0;  // of the circle shape
};

eng::ParticleSystem& burst(Object& o, const Burst& b) {
    auto& p = o.add<eng::ParticleSystem>();
    p.sprite = b.sprite;
    p.capacity = b.count;
    p.bursts = {{0, b.count}};
    p.rateOverTime = 0;
    p.looping = false;
    p.duration = 0.1f;
    p.shape = b.shape;
    p.radius = b.radius;
    p.startLifetime = b.lifetime;
    p.startSpeed = b.speed;
    p.startSize = b.size;
    p.startColor = b.colour;
    p.simulationSpace = eng::SimulationSpace::World;
    p.sortingOrder = 1;  // over the flash
    return p;
}

void removeAfter(Object& root, float seconds) { root.add<eng::DestroyAfter>().seconds = seconds; }

using eng::EmitShape;

// Shards fly out of a red-white star; the character tints the shards.
void buildDamage(Object& root) {
    burst(root, {"sprites/effects/damage_shard.svg", 14, EmitShape::Point, {0.25f, 0.45f}, {3, 5.5f}, {0.2f, 0.36f}});
    flash(root, {"sprites/effects/damage_burst.svg", 1.5f, 0.3f, 0.55f});
    removeAfter(root, 0.6f);
}

// A shield spark where the shot met the shield, throwing off quick bright glints.
void buildBlock(Object& root) {
    burst(root, {"sprites/effects/spark.svg", 10, EmitShape::Point, {0.15f, 0.3f}, {3.5f, 6}, {0.18f, 0.3f},
                 eng::Color::hex("#c9f3ff")});
    flash(root, {"sprites/effects/block_flash.svg", 1.3f, 0.3f, 0.5f});
    removeAfter(root, 0.5f);
}

// A ring warm above, cold below, widening from the character, with glints of both worlds.
void buildRift(Object& root) {
    for (const char* colour : {"#ffd27a", "#9be3f5"})
        burst(root.world().create("Glints", &root), {"sprites/effects/spark.svg", 8, EmitShape::Circle, {0.3f, 0.55f},
                                                     {2, 3.5f}, {0.16f, 0.28f}, eng::Color::hex(colour), 0.25f});
    flash(root, {"sprites/effects/rift_ring.svg", 2.2f, 0.45f, 0.3f});
    removeAfter(root, 0.7f);
}

// Green-gold sparkles rise off the character for a moment and go along with it.
void buildHeal(Object& root) {
    auto& sparkles = burst(root, {"sprites/effects/heal_sparkle.svg", 6, EmitShape::Cone, {0.45f, 0.7f}, {1, 2},
                                  {0.26f, 0.42f}});
    sparkles.capacity = 16;
    sparkles.rateOverTime = 24;
    sparkles.duration = 0.4f;
    sparkles.coneAngle = 40;
    sparkles.simulationSpace = eng::SimulationSpace::Local;
    flash(root, {"sprites/effects/heal_glow.svg", 1.6f, 0.5f, 0.8f});
    removeAfter(root, 1.1f);
}

// A sickly cloud bursts out and drifts apart.
void buildPoison(Object& root) {
    burst(root, {"sprites/effects/poison_puff.svg", 9, EmitShape::Circle, {0.5f, 0.8f}, {0.4f, 1.1f}, {0.35f, 0.6f},
                 eng::Color::white(), 0.3f});
    flash(root, {"sprites/effects/poison_puff.svg", 1.4f, 0.45f, 0.6f});
    removeAfter(root, 0.9f);
}

const eng::Template kDamage{"Damage Effect", buildDamage, true};
const eng::Template kBlock{"Block Effect", buildBlock, true};
const eng::Template kRift{"Rift Effect", buildRift, true};
const eng::Template kHeal{"Heal Effect", buildHeal, true};
const eng::Template kPoison{"Poison Damage Effect", buildPoison, true};

}  // namespace

const CharacterEffects& characterEffects() {
    static const CharacterEffects effects{kDamage, kBlock, kRift, kHeal, kPoison};
    return effects;
}

}  // namespace content
