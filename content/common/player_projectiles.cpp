#include "content/common/player_projectiles.hpp"

#include "content/common/character_skins.hpp"
#include "content/common/template_kit.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/power_ids.hpp"
#include "game/core/tags.hpp"
#include "game/powers/carrot_missile.hpp"
#include "game/powers/collision_particles.hpp"
#include "game/powers/kick.hpp"
#include "game/player/power_skins.hpp"
#include "game/powers/radish_missile.hpp"

#include <string>

namespace content {

namespace {

using eng::Object;

constexpr int kProjectileOrder = 15;  // above the enemies, below the HUD

void sprite(Object& root, const char* file, eng::Vec2 size, eng::Vec2 pivot) {
    auto& s = root.add<eng::SpriteRenderer>();
    s.sprite = file;
    s.size = size;
    s.pivot = pivot;
    s.sortingOrder = kProjectileOrder;
}

// A missile wears the skin of the world it was first cast in.
void skinned(Object& root, SkinnedEffect effect) {
    root.add<eng::Animator>().graph = effectGraph(effect);
    root.add<game::PowerSkins>().Skins = effectSkins(effect);
}

void projectile(Object& root) {
    root.tag = std::string(game::tags::kCharacterProyectile);
    root.layer = game::layers::kCharacterProyectile;
}

const eng::Template kCarrot{"CarrotMissle", [](Object& root) {
                                projectile(root);
                                sprite(root, "sprites/projectiles/carrot_missile.svg", {1.2f, 0.51f}, {0.7f, 0.5f});
                                skinned(root, SkinnedEffect::CarrotMissile);
                                // Taller than the carrot looks: a book a little off its line still counts.
                                auto& box = root.add<eng::BoxCollider2D>();
                                box.size = {1.0f, 0.7f};
                                box.isTrigger = true;
                                box.continuous = true;  // fast and thin: it must not step over a book
                                root.add<game::CarrotMissile>().speed = 30;
                            }};

const eng::Template kRadish{"RadishMissle", [](Object& root) {
                                projectile(root);
                                sprite(root, "sprites/projectiles/radish_missile.svg", {0.81f, 0.52f}, {0.7f, 0.5f});
                                skinned(root, SkinnedEffect::RadishMissile);
                                auto& rb = root.add<eng::Rigidbody2D>();
                                rb.bodyType = eng::BodyType::Kinematic;
                                rb.gravityScale = 0;
                                auto& circle = root.add<eng::CircleCollider2D>();
                                circle.radius = 0.26f;
                                circle.isTrigger = true;
                                circle.continuous = true;
                                // Nearly twice the camera's pace: it must catch books that ride with the
                                // screen, and still turn (at most 50 degrees a second) onto one four
                                // units off its line before it has passed under it.
                                root.add<game::RadishMissile>().speed = 18;
                            }};

const eng::Template kKick{"KickReflect", [](Object& root) {
                              root.tag = std::string(game::tags::kKickName);
                              root.layer = game::layers::kCharacterProyectile;
                              // Unseen: the burst on the character (its kick visual) shows the kick.
                              auto& circle = root.add<eng::CircleCollider2D>();
                              circle.radius = 0.7f;
                              circle.isTrigger = true;
                              root.add<game::Kick>();
                          }};

const eng::Template kSparks{"CollisionParticles", [](Object& root) {
                                auto& p = root.add<eng::ParticleSystem>();
                                p.capacity = 24;
                                p.duration = 0.3f;
                                p.looping = false;
                                p.rateOverTime = 0;
                                p.bursts = {{0, 14}};
                                p.shape = eng::EmitShape::Point;
                                p.startLifetime = {0.25f, 0.5f};
                                p.startSpeed = {2, 4.5f};
                                p.startSize = {0.06f, 0.14f};
                                p.startColor = eng::Color::hex("#ffe08a");
                                p.endColor = eng::Color{1, 0.6f, 0.3f, 0};
                                p.simulationSpace = eng::SimulationSpace::World;
                                root.add<game::CollisionParticles>();
                            }};

namespace ids = game::power_ids;

// Every tier of the given families: the casts that need the pool.
std::vector<int> idsOf(std::initializer_list<ids::Family> families) {
    std::vector<int> out;
    for (const ids::Family& f : families)
        for (int id = f.first; id <= f.last; ++id) out.push_back(id);
    return out;
}

struct PowerPool {
    const eng::Template* prefab;
    std::string_view tag;
    int size;
    std::vector<int> powerIds;
};

// Sizes: a pool hands out its oldest copy again once all are out, so each holds what one player can
// have on screen at once (ten taps a bar; three radishes a cast; sparks for every hit in flight).
const PowerPool kPools[] = {
    {&kCarrot, game::tags::kCarrotMissle, 10, idsOf({ids::kCarrot})},
    {&kRadish, game::tags::kRadishMissle, 12, idsOf({ids::kRadish})},
    {&kKick, game::tags::kKickReflect, 3, idsOf({ids::kKick})},
    {&kSparks, game::tags::kCollisionParticles, 12, idsOf({ids::kCarrot, ids::kRadish})},
};

}  // namespace

void registerPlayerProjectiles(eng::Templates& templates) {
    for (const PowerPool& p : kPools) templates.add(prefabPath(p.tag), *p.prefab);
}

std::vector<game::ObjectPooler::pool> powerPools(const eng::Templates& templates) {
    std::vector<game::ObjectPooler::pool> pools;
    for (const PowerPool& p : kPools) {
        game::ObjectPooler::pool entry = poolEntry(templates, p.tag, p.size);
        entry.PowerIds = p.powerIds;
        entry.Power = true;
        entry.allLevels = true;
        pools.push_back(std::move(entry));
    }
    return pools;
}

}  // namespace content
