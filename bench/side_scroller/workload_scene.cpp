/*
 * Sets up collision rules and a camera, then creates the shots, enemies, player, sprites and label
 * in a fixed order. That order matters because shots and enemies take their starting heights from
 * the same random sequence that their movers go on using. The movers and the player's pulse hold
 * references to rng and counters, so both must outlive the stepping of the world.
 */
#include "workload_scene.hpp"

#include "workload_components.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace workload {

namespace {

// Returns the collider so that the caller can set its size in the same statement.
template <class C>
C& trigger(eng::Object& o) {
    auto& c = o.add<C>();
    c.isTrigger = true;
    return c;
}

}  // namespace

eng::Object& buildScene(eng::World& world, Lcg& rng, Counters& counters, const SceneSetup& setup) {
    auto* physics = world.system<eng::PhysicsSystem>();
    physics->setGravity({0, -kGravity});
    physics->ignoreLayerCollision(kShotLayer, kShotLayer);
    physics->ignoreLayerCollision(kEnemyLayer, kEnemyLayer);

    // The view is 32 x 18 units around the origin.
    eng::Object& camera = world.create("Main Camera");
    auto& cam = camera.add<eng::Camera>();
    cam.orthographicSize = 9;
    if (auto* rs = world.system<eng::RenderSystem>()) rs->setCamera(&cam);

    for (int i = 0; i < kShots; ++i) {
        eng::Object& shot = world.create("Shot");
        shot.layer = kShotLayer;
        // Half a spacing in from the edge: x runs from -16146 to 16146. Each spawn costs one draw,
        // and the recycle count in the final report depends on that.
        const int64_t x = -16200 + 108 * i + 54, y = shotYDraw(rng);
        shot.setPosition({units(x), units(y), 0});
        shot.add<ShotMover>(rng, x, y);
        trigger<eng::CircleCollider2D>(shot).radius = kShotRadius;
    }
    for (int j = 0; j < kEnemies; ++j) {
        eng::Object& enemy = world.create("Enemy");
        enemy.layer = kEnemyLayer;
        // Enemy coordinates are one more than a multiple of 4, shot coordinates two more, and all
        // moves are multiples of 4. Their difference is therefore odd and can't equal the even
        // side-touching distance, 200 + 500 = 700.
        const int64_t x = -16500 + 824 * j + 413, base = enemyBaseDraw(rng);
        enemy.setPosition({units(x), units(base), 0});
        enemy.add<EnemyMover>(rng, counters, x, base);
        trigger<eng::BoxCollider2D>(enemy).size = {kEnemySize, kEnemySize};
    }

    eng::Object& player = world.create("Player");
    player.layer = kPlayerLayer;
    player.setPosition({kPlayerX, 0, 0});
    auto& body = player.add<eng::Rigidbody2D>();
    body.mass = 1;
    body.gravityScale = kPlayerGravityScale;
    body.linearDrag = 0;
    body.angularDrag = 0;
    body.fixedRotation = true;
    // Gravity pulls at 19.6 and the pulse pushes at 39.2, so the net acceleration is 19.6 up or
    // down. Over 25 steps of 0.02 s that changes the speed by 9.8, swinging it between -4.9 and
    // 4.9 without a lasting drift.
    body.setVelocity({0, kPlayerStartVelocity});
    trigger<eng::CircleCollider2D>(player).radius = kPlayerRadius;
    player.add<PlayerPulse>(counters);

    for (int i = 0; i < kSprites; ++i) {
        eng::Object& o = world.create("Sprite");
        auto& sprite = o.add<eng::SpriteRenderer>();
        sprite.sprite = setup.sprite;
        sprite.size = {0.5f, 0.5f};
        sprite.sortingLayer = eng::sorting::kEffects;  // above the world, in index order
        // Posed at once, so the sprite has its frame 0 place before any update runs.
        o.add<SpriteWave>(i).pose(0);
    }

    eng::Object& hud = world.create("HUD");
    hud.add<eng::RectTransform>();
    hud.add<eng::Canvas>();
    eng::Object& label = world.create("Frame", &hud);
    label.add<eng::RectTransform>().place({0, 1}, {16, -16}, {240, 32}, {0, 1});
    auto& text = label.add<eng::Text>();
    text.text = std::string(1, '0');  // (a one-letter literal trips a false -Wrestrict in g++ 12)
    text.fontSize = 30;  // about half a unit at 60 pixels per unit
    text.horizontal = eng::Text::Align::Start;
    label.add<FrameLabel>();
    return player;
}

}  // namespace workload
