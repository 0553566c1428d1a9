/*
 * Assembles the griffin boss and its two kinds of shot out of plain objects and components, then
 * registers the three builders as templates. The boss's root is a container: the body, the silence
 * fields and the turret balls hang from it side by side, while the laser hangs from the body and
 * so moves with it. The body must be built first, because the laser needs it as a parent and the
 * boss component on it takes references to all the other pieces. Laser, fields and balls are built
 * switched off.
 */
#include "content/levels/steampunk/griffin_templates.hpp"

#include "content/common/boss_bar.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/steampunk/griffin_look.hpp"
#include "content/levels/steampunk/steampunk_animations.hpp"
#include "content/levels/steampunk/steampunk_art.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/griffin/boss_griffin.hpp"
#include "game/bosses/griffin/griffin_ball.hpp"
#include "game/bosses/griffin/griffin_ball_proyectiles.hpp"
#include "game/bosses/griffin/griffin_balls_movement.hpp"
#include "game/bosses/griffin/names.hpp"
#include "game/bosses/wyrm/wyrm_fire_breath.hpp"
#include "game/enemies/common/basic_enemy_proyectile.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"

#include <string>

namespace content::steampunk {

namespace {

using eng::Object;
using eng::Vec3;
namespace gn = game::griffin_names;

// The container rides with the camera 4 units right of its centre; the griffin hangs at the right of
// the screen, clear of the buttons in its corners, the character flies about 10 units to its left.
constexpr float kBodyX = 1.0f;
// Only the laser's starting place: GriffinLook rewrites it as the body moves. With its default
// offsets the beak sits at -0.8 + 0.15 = -0.65 from the body above the line, and at 0.3 - 0.15 =
// 0.15 below it.
constexpr eng::Vec2 kBeak{-1.45f, 0.15f};  // from the picture's centre
// The fields close in on the character's lane, well over (or under) the line so that the floor and
// the ceiling each leave a way round them.
constexpr float kFieldX = -8.6f, kFieldY = 3.4f, kFieldRadius = 2.0f;
// The turret balls' stations, normal world; the mirrored four are their mirror images below the line.
constexpr eng::Vec2 kStations[4] = {{-1.8f, 6.0f}, {-2.0f, 0.9f}, {-4.8f, 4.2f}, {-4.4f, 1.6f}};
constexpr Vec3 kBallsStart{kBodyX, 0, 0};

// Leaves `container`, the attacks and GriffinLook's `beak` unset, since those objects do not exist
// yet; buildGriffin fills them in afterwards.
void body(Object& b) {
    enemyBody(b);
    // The boss component first, then its health (see boss.hpp).
    auto& griffin = b.add<game::BossGriffin>();
    auto& health = b.add<game::EnemyHealth>();
    health.isBoss = true;
    health.maxHealth = game::BossGriffin::kFullHealth;
    auto& hitArea = b.add<eng::CircleCollider2D>();
    hitArea.radius = 1.15f;
    hitArea.isTrigger = true;
    b.add<game::Proyectile>();
    auto& look = addSprite(b, art::kGriffin.path, art::kGriffin.size, art::kBossOrder);
    b.add<eng::Animator>().graph = griffinGraph();
    auto& place = b.add<GriffinLook>();
    place.picture = &look;
    place.hitArea = &hitArea;
    place.beakFromCentre = kBeak;
    griffin.health = &health;
    griffin.bossCollider = &hitArea;
    griffin.anim = b.get<eng::Animator>();
    griffin.bodyRenderer = &look;
    // The bar takes the same full health as `maxHealth` above; change one without the other and
    // the bar no longer matches the hits left.
    griffin.healthBar = addBossHealthBar(b, game::BossGriffin::kFullHealth);
}

// The picture's pivot is its right edge, so the beam's clip, which scales x, stretches it leftward
// from the beak. The hit box is shifted by half its length to match: it covers x from -length to
// 0.
Object& laser(Object& body) {
    Object& l = body.world().create("Griffin Laser", &body);
    l.setLocalPosition({kBeak.x, kBeak.y, 0});
    addSprite(l, art::kGriffinLaser.path, art::kGriffinLaser.size, art::kShotOrder, {1, 0.5f});
    enemyShot(l);
    const float length = art::kGriffinLaser.size.x;
    triggerBox(l, {length, 0.5f}, {-length / 2, 0});
    l.add<eng::Animator>().graph = griffinLaserGraph();
    l.add<game::WyrmFireBreath>();
    l.setActive(false);
    return l;
}

// Touching it silences the character: the character knows the field by its name. It hurts nobody.
Object& silenceField(Object& root, bool mirrored) {
    Object& f = root.world().create(std::string(gn::kSilenceFieldName), &root);
    f.setLocalPosition({kFieldX, mirrored ? -kFieldY : kFieldY, 0});
    auto& look = addSprite(f, art::kSilenceField.path, art::kSilenceField.size, art::kFieldOrder);
    look.flipY = mirrored;
    triggerCircle(f, kFieldRadius);
    // The clip drives x and needs the resting place handed to it; y is not in the clip, so the
    // height set above stays.
    f.add<eng::Animator>().graph = silenceFieldGraph(kFieldX);
    f.setActive(false);
    return f;
}

// The holder hangs from the container and not from the body, so the stations stay put when the
// body changes height.
Object& turretBalls(Object& root) {
    eng::World& world = root.world();
    Object& holder = world.create("Griffin Balls", &root);
    holder.setLocalPosition({});
    auto& mover = holder.add<game::GriffinBallsMovement>();
    mover.ballSpeed = kTurretBallSpeed;
    Object& start = world.create("Start Position", &holder);
    start.setLocalPosition(kBallsStart);
    mover.startPosition = &start;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 4; ++i) {
            Object& s = world.create("Station " + std::to_string(side * 4 + i), &holder);
            const eng::Vec2 at = kStations[i];
            s.setLocalPosition({at.x, side == 0 ? at.y : -at.y, 0});
            // Slots 0 to 3 are the stations above the line, 4 to 7 their mirror images. Side 1
            // with i = 2 gives slot 6 at (-4.8, -4.2).
            mover.positions[static_cast<size_t>(side * 4 + i)] = &s;
        }
    // Ids start at 1, and each id picks its own pair of fields on the mover. Ball and mover refer
    // to each other, so both ends must be set.
    for (int id = 1; id <= 2; ++id) {
        Object& ball = world.create("Turret Ball " + std::to_string(id), &holder);
        ball.setLocalPosition(kBallsStart);
        addSprite(ball, art::kTurretBall.path, art::kTurretBall.size, art::kBossOrder);
        auto& cs = ball.add<game::GriffinBall>();
        cs.ballId = id;
        cs.myMovement = &mover;
        (id == 1 ? mover.griffinBall1 : mover.griffinBall2) = &ball;
        (id == 1 ? mover.ball1Cs : mover.ball2Cs) = &cs;
    }
    holder.setActive(false);
    return holder;
}

void buildGriffin(Object& root) {
    Object& b = root.world().create("Body", &root);
    b.setLocalPosition({kBodyX, game::BossGriffin::kUpperHeight, 0});
    body(b);
    auto* griffin = b.get<game::BossGriffin>();
    griffin->container = &root;
    griffin->rayAttack = &laser(b);
    // The same object serves as the boss's ray attack and as the look's beak, which is how the
    // beam stays at the mouth when the picture turns over.
    b.get<GriffinLook>()->beak = griffin->rayAttack;
    griffin->silenceTop = &silenceField(root, false);
    griffin->silenceBot = &silenceField(root, true);
    griffin->GriffinBalls = &turretBalls(root);
}

// Fills one container with one ball. The ball is a child, which `hasParent` tells its flight
// component.
void fanShot(Object& container) {
    Object& ball = spriteChild(container, "Energy Ball", art::kEnergyBall.path, art::kEnergyBall.size, {}, art::kShotOrder);
    ball.get<eng::SpriteRenderer>()->color = eng::Color::hex("#ffb36b");
    enemyShot(ball);
    triggerCircle(ball, 0.24f);
    ball.add<eng::Animator>().graph = throbGraph();
    auto& shot = ball.add<game::BasicEnemyProyectile>();
    shot.hasParent = true;
    shot.speed = kFanShotSpeed;
}

// Built like the fan's ball, but with a smaller hit circle and no animator, so its picture keeps
// still in flight.
void turretShot(Object& container) {
    Object& shot = spriteChild(container, "Turret Shot", art::kTurretShot.path, art::kTurretShot.size, {}, art::kShotOrder);
    enemyShot(shot);
    triggerCircle(shot, 0.13f);
    auto& flight = shot.add<game::GriffinBallProyectiles>();
    flight.hasParent = true;
    flight.speed = kTurretShotSpeed;
}

}  // namespace

void registerGriffinTemplates(eng::Templates& templates) {
    templates.add(prefabPath(kGriffin), {kGriffin, buildGriffin});
    templates.add(prefabPath(gn::kEnergyBallsTag), {std::string(gn::kEnergyBallsTag), fanShot});
    templates.add(prefabPath(gn::kBallShotTag), {std::string(gn::kBallShotTag), turretShot});
}

}  // namespace content::steampunk
