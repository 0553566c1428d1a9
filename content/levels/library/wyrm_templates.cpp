#include "content/levels/library/wyrm_templates.hpp"

#include "content/common/boss_bar.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/library/wyrm_animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/bosses/wyrm/names.hpp"
#include "game/bosses/wyrm/portal.hpp"
#include "game/bosses/wyrm/wyrm_electric_rift.hpp"
#include "game/bosses/wyrm/wyrm_fire_ball.hpp"
#include "game/bosses/wyrm/wyrm_fire_breath.hpp"
#include "game/bosses/wyrm/wyrm_ice_attacks.hpp"
#include "game/bosses/wyrm/wyrm_thunder_ball.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"

#include <string>

namespace content {

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// The container sits 5.16 above the line (or below it, turned over). In its frame the body hangs a
// little lower and to the right, so the Wyrm fills the right of the screen and its breath reaches
// the character, who flies about 9 units to its left. Its tail and wing end short of the screen's
// right corner: the power button sits there, and while the Wyrm waits in the other world its back
// shows along the bottom (or top) edge of the screen. Its wing tip stays under the counters.
constexpr Vec3 kBodyAt{0.6f, -1.7f, 0};
constexpr Vec3 kMouthAt{kBodyAt.x - 3.3f, kBodyAt.y + 0.4f, 0};
constexpr float kLineInContainer = -5.16f;  // the floor line, seen from the container
constexpr float kCharacterX = -9.0f;        // the character's place, seen from the container
// Parts drawn in this order, back to front.
constexpr int kPortalOrder = 8, kWingOrder = 10, kBodyOrder = 12, kHeadOrder = 13, kAttackOrder = 15;

void animate(Object& o, std::shared_ptr<const eng::AnimationGraph> graph) { o.add<eng::Animator>().graph = std::move(graph); }

void buildWyrm(Object& root) {
    eng::World& world = root.world();

    // --- the body: the boss component first, then its health (see boss.hpp) ---
    Object& body = spriteChild(root, "Body", "sprites/wyrm/body_fire.svg", {4, 3}, kBodyAt, kBodyOrder);
    enemyBody(body);
    auto& wyrm = body.add<game::BossWyrm>();
    auto& health = body.add<game::EnemyHealth>();
    health.isBoss = true;
    health.maxHealth = game::BossWyrm::kFullHealth;
    auto& hitArea = body.add<eng::CircleCollider2D>();
    hitArea.radius = 1.7f;  // the whole chest and neck: a carrot that meets the picture counts
    hitArea.isTrigger = true;
    body.add<game::Proyectile>();
    animate(body, wyrm::wyrmGraph());

    // Wing behind, head in front, both placed on the body's neck and shoulder joints.
    Object& wing = spriteChild(body, "Wing", "sprites/wyrm/wing_fire.svg", {3, 2.5f}, {-1.31f, 0.24f, 0.01f}, kWingOrder,
                          {0.12f, 0.07f});
    wing.setLocalScale({0.9f, 0.9f, 1});
    animate(wing, wyrm::wingGraph());
    const Vec3 headAt{-1.78f, 0.39f, -0.01f};
    Object& head = spriteChild(body, "Head", "sprites/wyrm/head_fire.svg", {2, 1.67f}, headAt, kHeadOrder, {0.85f, 0.45f});
    animate(head, wyrm::headGraph(headAt));

    wyrm.container = &root;
    wyrm.health = &health;
    wyrm.bossCollider = &hitArea;
    wyrm.anim = body.get<eng::Animator>();
    wyrm.bodyRenderer = body.get<eng::SpriteRenderer>();
    wyrm.headRenderer = head.get<eng::SpriteRenderer>();
    wyrm.wingRenderer = wing.get<eng::SpriteRenderer>();
    wyrm.healthBar = addBossHealthBar(body, game::BossWyrm::kFullHealth);

    // --- the portals, behind the body: only the current element's shows ---
    const char* looks[] = {"fire", "ice", "thunder"};
    for (int i = 0; i < 3; ++i) {
        Object& portal = spriteChild(root, std::string("Portal ") + looks[i], std::string("sprites/wyrm/portal_") + looks[i] + ".svg",
                                {2.22f, 3.33f}, {kBodyAt.x + 0.4f, kBodyAt.y, 0.1f}, kPortalOrder);
        portal.setLocalScale({1.3f, 1.3f, 1});
        animate(portal, wyrm::portalGraph());
        portal.add<game::Portal>();
        portal.setActive(i == 0);
        wyrm.portals[i] = &portal;
    }

    // --- the attacks, hidden until a move shows them ---
    Object& iceFormation = spriteChild(root, "Ice Formation", "sprites/wyrm/ice_formation.svg", {4, 2},
                                  {kCharacterX, kLineInContainer, 0}, kAttackOrder, {0.5f, 0});
    enemyShot(iceFormation);
    triggerBox(iceFormation, {3.0f, 0.9f}, {0, 0.45f});  // the spikes' solid foot, not their glinting tips
    animate(iceFormation, wyrm::iceFormationGraph());
    auto& iceAttacks = iceFormation.add<game::WyrmIceAttacks>();
    iceAttacks.wyrm = &wyrm;
    iceAttacks.anim = iceFormation.get<eng::Animator>();

    // Long enough to reach a unit past the character from the mouth, and no further.
    const Vec3 breathScale{1.45f, 1, 1};
    auto breath = [&](const char* name, const char* path) -> Object& {
        Object& b = spriteChild(root, name, path, {5, 2}, kMouthAt, kAttackOrder, {1, 0.5f});
        b.setLocalScale(breathScale);
        enemyShot(b);
        triggerBox(b, {4.4f, 1.3f}, {-2.6f, 0});
        animate(b, wyrm::breathGraph(breathScale));
        b.add<game::WyrmFireBreath>();
        return b;
    };
    Object& fireBreath = breath("Fire Breath", "sprites/wyrm/fire_breath.svg");
    Object& iceBreath = breath("Ice Breath", "sprites/wyrm/ice_breath.svg");

    // The tear stands where the character flies, leaving a way past it along the floor and the ceiling.
    Object& rift = spriteChild(root, "Electric Rift", "sprites/wyrm/electric_rift.svg", {1.63f, 5},
                          {kCharacterX, 3.2f + kLineInContainer, 0}, kAttackOrder);
    enemyShot(rift);
    triggerBox(rift, {1.0f, 4.0f});
    rift.setLocalScale(wyrm::kRiftSliver);
    animate(rift, wyrm::electricRiftGraph());
    rift.add<game::WyrmElectricRift>().wyrmAnim = body.get<eng::Animator>();

    wyrm.attacks = {eng::Ref<Object>(&iceFormation), eng::Ref<Object>(&fireBreath), eng::Ref<Object>(&iceBreath),
                    eng::Ref<Object>(&rift)};
    for (auto& attack : wyrm.attacks) attack->setActive(false);
    (void)world;
}

void buildFireBall(Object& container) {
    eng::World& world = container.world();
    Object& ball = spriteChild(container, "Fire Ball", "sprites/wyrm/wyrm_fire_ball.svg", {1.19f, 0.74f}, {}, kAttackOrder,
                          {0.31f, 0.5f});
    enemyShot(ball);
    auto& core = ball.add<eng::CircleCollider2D>();
    core.radius = 0.3f;
    core.isTrigger = true;
    core.continuous = true;  // fast: almost a third of a unit per physics step
    ball.add<eng::AudioSource>().clip = soundClip(world, "FireExplotion");
    // Slow enough to be seen leaving the mouth: at 15 units a second a ball aimed at the bunny crosses the
    // screen in about half a second, which a rise or a fall can still beat.
    ball.add<game::WyrmFireBall>().speed = -15;
}

void buildElectricBall(Object& container) {
    eng::World& world = container.world();
    Object& ball = spriteChild(container, "Electric Ball", "sprites/wyrm/wyrm_thunder_ball.svg", {0.89f, 0.89f}, {},
                          kAttackOrder);
    enemyShot(ball);
    auto& body = ball.add<eng::Rigidbody2D>();
    body.bodyType = eng::BodyType::Kinematic;
    body.gravityScale = 0;
    auto& core = ball.add<eng::CircleCollider2D>();
    core.radius = 0.35f;
    core.isTrigger = true;
    animate(ball, wyrm::thunderBallGraph());
    ball.add<eng::AudioSource>().clip = soundClip(world, "SparkSFX");
    // It turns after the bunny, but slowly enough that a late change of height shakes it off.
    auto& thunder = ball.add<game::WyrmThunderBall>();
    thunder.speed = 5;
    thunder.rotateSpeed = 80;
}

}  // namespace

void registerWyrmTemplates(eng::Templates& templates) {
    templates.add(kWyrmPrefab, {"Wyrm", buildWyrm});
    templates.add(std::string("Prefabs/") + std::string(game::wyrm_names::kBossFireBallTag),
                  {std::string(game::wyrm_names::kBossFireBallTag), buildFireBall});
    templates.add(std::string("Prefabs/") + std::string(game::wyrm_names::kBossElectricBallTag),
                  {std::string(game::wyrm_names::kBossElectricBallTag), buildElectricBall});
}

}  // namespace content
