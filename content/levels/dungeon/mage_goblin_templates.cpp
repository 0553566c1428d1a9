#include "content/levels/dungeon/mage_goblin_templates.hpp"

#include "content/common/animation_kit.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/dungeon/draw_orders.hpp"
#include "content/common/boss_bar.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/mage_goblin/mage_goblin.hpp"
#include "game/bosses/mage_goblin/mage_states.hpp"
#include "game/bosses/mage_goblin/names.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/wyrm/wyrm_fire_ball.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"

#include <string>

namespace content::dungeon {

namespace {

using eng::ClipBuilder;
using eng::Color;
using eng::GraphBuilder;
using eng::Object;
namespace bn = game::boss_names;
namespace mn = game::mage_goblin_names;

constexpr const char* kMageSprite = "sprites/mage_goblin/mage_goblin.svg";
constexpr const char* kMageCastSprite = "sprites/mage_goblin/mage_goblin_cast.svg";
constexpr const char* kFireBallSprite = "sprites/mage_goblin/goblin_fire_ball.svg";
constexpr eng::Vec2 kMageSize{240.0f / 108, 270.0f / 108};
constexpr eng::Vec2 kFireBallSize{128.0f / 108, 80.0f / 108};
// The mage stands well right of the middle, and his trolls (6.2 to his left) stand clear of the
// character's place at the left of the screen: they throw their slashes from there. He hangs 3.35
// toward the line from his container's 4.95, low enough that his aimed fire balls, aimed where the
// character is while it flies on, still reach one resting on the line: doing nothing is not safe.
constexpr eng::Vec3 kBodyAt{1.6f, -3.35f, 0};
constexpr float kDropTowardLine = 3.35f;
// Quicker than the Wyrm's, so that it lands near where it was aimed; thrown from across the screen,
// it still leaves a moment to get out of its way.
constexpr float kFireBallSpeed = -20;
const eng::Vec3 kTiny{0.05f, 0.05f, 1};
const Color kSmoke{0.6f, 1, 0.6f, 0};
const Color kMageHurtRed{1, 0.4f, 0.4f, 1};

std::shared_ptr<const eng::AnimationGraph> mageGraph() {
    static const auto graph = [] {
        auto spawn = ClipBuilder("Spawn", kMageSpawnSeconds)
                         .scale({{0, {0.4f, 0.05f, 1}}, {0.5f, {0.9f, 1.15f, 1}}, {0.7f, {1.05f, 0.96f, 1}},
                                 {kMageSpawnSeconds, kRestScale}})
                         .color({{0, kSmoke}, {0.5f, {0.8f, 1, 0.8f, 1}}, {kMageSpawnSeconds, Color::white()}})
                         .sprites({{0, kMageCastSprite}, {0.6f, kMageSprite}})
                         .event(0.6f, ev(bn::kActivateColliderEvent))
                         .build();
        // Breathes while he waits; his place in his container is his own to keep (he hangs toward the
        // line in either world), so no clip moves him.
        auto idle = ClipBuilder("Idle", 1.6f)
                        .loop()
                        .scale({{0, kRestScale}, {0.8f, {1.03f, 0.97f, 1}}, {1.6f, kRestScale}})
                        .color({{0, Color::white()}})
                        .sprites({{0, kMageSprite}})
                        .build();
        auto attack = ClipBuilder("Attack", kMageAttackSeconds)
                          .scale({{0, kRestScale}, {0.3f, {0.92f, 1.08f, 1}}, {kMageThrowTime, {1.1f, 0.94f, 1}},
                                  {kMageAttackSeconds, kRestScale}})
                          .rotationZ({{0, 0}, {0.3f, -6}, {kMageThrowTime, 5}, {kMageAttackSeconds, 0}})
                          .sprites({{0, kMageCastSprite}, {kMageThrowTime + 0.15f, kMageSprite}})
                          .event(kMageThrowTime, ev(mn::kAttackEvent))
                          .build();
        auto invoke = ClipBuilder("Invoke", 1.0f)
                          .scale({{0, kRestScale}, {0.4f, {0.94f, 1.12f, 1}}, {1.0f, kRestScale}})
                          .color({{0, Color::white()}, {0.5f, {0.7f, 1, 0.6f, 1}}, {1.0f, Color::white()}})
                          .sprites({{0, kMageCastSprite}, {0.9f, kMageSprite}})
                          .build();
        auto leave = ClipBuilder("Despawn", kMageLeaveSeconds)
                         .scale({{0, kRestScale}, {0.2f, {1.1f, 0.9f, 1}}, {kMageLeaveSeconds, {0.4f, 0.05f, 1}}})
                         .color({{0, Color::white()}, {kMageLeaveSeconds, kSmoke}})
                         .event(0, ev(bn::kDeactivateColliderEvent))
                         .build();
        auto death = ClipBuilder("Die", kMageDeathSeconds)
                         .color({{0, kMageHurtRed}, {0.12f, Color::white()}, {0.24f, kMageHurtRed}, {0.36f, Color::white()},
                                 {0.48f, kMageHurtRed}, {0.6f, Color::white()}},
                                eng::Interpolation::Stepped)
                         .rotationZ({{0, 0}, {0.3f, 8}, {0.6f, -8}, {0.9f, 4}, {1.2f, 0}})
                         .scale({{0, kRestScale}, {1.2f, {1.1f, 1.1f, 1}}, {kMageDeathSeconds, kTiny}})
                         .alpha({{0, 1}, {1.4f, 1}, {kMageDeathSeconds, 0}})
                         .event(0, ev(bn::kDeactivateColliderEvent))
                         .build();
        return GraphBuilder()
            .trigger(ev(mn::kAttackTrigger)).trigger(ev(mn::kInvokeTrigger)).trigger(ev(bn::kDespawnTrigger))
            .trigger(ev(bn::kDieTrigger)).boolean(ev(bn::kHasAttackedOnce))
            .state("Spawn", spawn).behaviour<game::MageSpawn>()
            .state("Idle", idle).behaviour<game::MageIdle>()
            .state("Attack", attack)
            .state("Invoke", invoke)
            .state("Despawn", leave)
            .state("Die", death)
            .fromAnyState("Die").when(ev(bn::kDieTrigger))
            .transition("Spawn", "Idle").exitTime(1)
            .transition("Idle", "Attack").when(ev(mn::kAttackTrigger))
            .transition("Idle", "Invoke").when(ev(mn::kInvokeTrigger))
            .transition("Idle", "Despawn").when(ev(bn::kDespawnTrigger))
            .transition("Attack", "Idle").exitTime(1)
            .transition("Invoke", "Idle").exitTime(1)
            .transition("Despawn", "Spawn").exitTime(1)
            .build();
    }();
    return graph;
}

void buildMage(Object& root) {
    Object& body = root.world().create("Body", &root);
    body.setLocalPosition(kBodyAt);
    enemyBody(body);
    // The boss component first, then its health (see boss.hpp).
    auto& mage = body.add<game::MageGoblin>();
    mage.myHealth = static_cast<int>(kMageFullHealth);
    auto& health = body.add<game::EnemyHealth>();
    health.isBoss = true;
    health.maxHealth = kMageFullHealth;
    auto& box = triggerBox(body, {1.4f, 2.6f});  // down to his robe's hem: low carrots meet him too
    body.add<game::Proyectile>();
    auto& look = body.add<eng::SpriteRenderer>();
    look.sprite = kMageSprite;
    look.size = kMageSize;
    look.sortingOrder = kBossOrder;
    body.add<eng::Animator>().graph = mageGraph();
    mage.container = &root;
    mage.health = &health;
    mage.bossCollider = &box;
    mage.anim = body.get<eng::Animator>();
    mage.bodyRenderer = &look;
    mage.dropTowardLine = kDropTowardLine;
    mage.healthBar = addBossHealthBar(body, kMageFullHealth);
}

void buildFireBall(Object& container) {
    Object& ball = spriteChild(container, "Fire Ball", kFireBallSprite, kFireBallSize, {}, kShotOrder, {0.31f, 0.5f});
    enemyShot(ball);
    auto& core = triggerCircle(ball, 0.3f);  // the glowing head, not the trail
    core.continuous = true;  // fast: it must not step over the character between two physics steps
    auto& voice = ball.add<eng::AudioSource>();
    voice.clip = soundClip(container.world(), "GoblinFireBall");
    voice.volume = 0.7f;
    ball.add<game::WyrmFireBall>().speed = kFireBallSpeed;
}

}  // namespace

void registerMageGoblinTemplates(eng::Templates& templates) {
    templates.add(prefabPath(kMageGoblin), {std::string(kMageGoblin), buildMage});
    templates.add(prefabPath(mn::kFireballTag), {std::string(mn::kFireballTag), buildFireBall});
}

}  // namespace content::dungeon
