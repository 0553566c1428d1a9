#include "content/levels/frozen_room/ice_templates.hpp"

#include "content/common/enemy_bar.hpp"
#include "content/common/template_kit.hpp"
#include "content/levels/frozen_room/frozen_art.hpp"
#include "content/levels/frozen_room/ice_animations.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/enemies/ice/ice_bat.hpp"
#include "game/enemies/ice/ice_golem.hpp"
#include "game/enemies/ice/ice_golem_boulder.hpp"
#include "game/enemies/ice/names.hpp"
#include "game/enemies/ice/snake.hpp"
#include "game/enemies/ice/snake_warning.hpp"
#include "game/spawning/enemy_group.hpp"

#include <array>

namespace content::frozen_room {

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

std::string named(const char* base, bool mirrored) { return std::string(base) + (mirrored ? kMirrored : ""); }
float side(float y, bool mirrored) { return mirrored ? -y : y; }

// Where a bat waits before it flies to its perch, from the perch: up and to the right, off the
// spawner's place, so that it is seen coming.
constexpr Vec2 kBatComesFrom{3.0f, 2.0f};
// speed x Acceleration: a dive (and a return) takes a second, time enough for a bunny that keeps
// moving to be elsewhere when the bat arrives; one that rests where it was aimed at is struck.
constexpr float kBatSpeed = 1, kBatAcceleration = 1.0f;

// The bat's root holds the bat, its perch and its marker; its death takes the root and nothing more.
void batRoot(Object& root, bool mirrored) {
    eng::World& world = root.world();
    Object& perch = world.create("Perch", &root);
    Object& marker = world.create("End Marker", &root);
    Object& bat = world.create("Bat", &root);
    bat.setLocalPosition({kBatComesFrom.x, side(kBatComesFrom.y, mirrored), 0});
    enemyBody(bat);
    // The family component before its health: see enemy_health.hpp.
    auto& ice = bat.add<game::IceBat>();
    ice.StartPos = &perch;
    ice.EndMarker = &marker;
    ice.speed = kBatSpeed;
    ice.Acceleration = kBatAcceleration;
    bat.add<game::EnemyHealth>();
    bat.add<game::Proyectile>();
    triggerBox(bat, {1.1f, 0.8f});  // the whole of its wings: a cast that meets the picture counts
    animatedPicture(bat, art::kBat, art::kBatSize, art::kEnemyOrder, mirrored, batGraph(), false);
    addEnemyHealthBar(bat, side(0.7f, mirrored));
}

// A boulder's resting place beside the golem (left of it, where it faces) and where it is thrown.
struct BoulderPlace {
    Vec2 rest, target;
};
constexpr std::array<BoulderPlace, 3> kBoulders{{{{-1.0f, 1.0f}, {-9.0f, 2.2f}},
                                                  {{-1.3f, 0.0f}, {-9.5f, 0.0f}},
                                                  {{-1.0f, -1.0f}, {-9.0f, -2.2f}}}};
constexpr float kBoulderSpeed = 1, kBoulderAcceleration = 0.9f;

game::IceGolemBoulder& boulder(Object& root, int i, bool mirrored) {
    eng::World& world = root.world();
    const BoulderPlace& at = kBoulders[i];
    const std::string n = std::to_string(i + 1);
    Object& rest = world.create("Boulder " + n + " Rest", &root);
    rest.setLocalPosition({at.rest.x, side(at.rest.y, mirrored), 0});
    Object& target = world.create("Boulder " + n + " Target", &root);
    target.setLocalPosition({at.target.x, side(at.target.y, mirrored), 0});
    Object& stone = world.create("Boulder " + n, &root);
    stone.setLocalPosition(rest.localPosition());
    enemyShot(stone);
    triggerCircle(stone, 0.26f);
    auto& b = stone.add<game::IceGolemBoulder>();
    b.StartPos = &rest;
    b.EndMarker = &target;
    b.speed = kBoulderSpeed;
    b.Acceleration = kBoulderAcceleration;
    Object& picture = spriteChild(stone, "Picture", art::kBoulder, art::kBoulderSize, {}, art::kBoulderOrder);
    picture.add<eng::Animator>().graph = boulderGraph();
    return b;
}

// The golem's root holds the golem and its boulders; its removal takes the root and nothing more.
void golemRoot(Object& root, bool mirrored) {
    Object& body = root.world().create("Golem", &root);
    enemyBody(body);
    auto& golem = body.add<game::IceGolem>();
    body.add<game::EnemyHealth>();
    body.add<game::Proyectile>();
    triggerBox(body, {1.5f, 1.8f}, {0, side(-0.1f, mirrored)});
    animatedPicture(body, art::kGolem, art::kGolemSize, art::kEnemyOrder, mirrored, golemGraph(), true);
    addEnemyHealthBar(body, side(1.2f, mirrored));
    golem.Boulder1 = &boulder(root, 0, mirrored);
    golem.Boulder2 = &boulder(root, 1, mirrored);
    golem.Boulder3 = &boulder(root, 2, mirrored);
}

void snakeWarning(Object& root) {
    auto& sign = addSprite(root, art::kWarning, art::kWarningSize, art::kSignOrder);
    Object& arrow = spriteChild(root, "Arrow", art::kWarningArrow, art::kWarningArrowSize, {-0.9f, 0, 0}, art::kSignOrder);
    auto& warning = root.add<game::SnakeWarning>();
    warning.mySpriteRenderer = &sign;
    warning.ArrowSpriteRenderer = arrow.get<eng::SpriteRenderer>();
}

void snake(Object& root) {
    enemyShot(root);
    triggerBox(root, {1.7f, 0.34f});
    root.add<game::Snake>().speed = kSnakeSpeed;
    Object& picture = spriteChild(root, "Picture", art::kSnake, art::kSnakeSize, {}, art::kShotOrder);
    picture.add<eng::Animator>().graph = snakeGraph();
}

// --- groups ---

enum class Kind { Bat, Golem };

struct Member {
    Kind kind;
    Vec2 offset;  // from the group's root, normal world; mirrored below the line
};

struct Group {
    const char* name;
    int stage;
    std::vector<Member> members;
};

// From the spawner's place 3.5 from the line: bats perch high and low so that their dives sweep
// different lanes; golems stand low enough that their boulders cross the middle of the world.
const std::vector<Group>& groups() {
    using K = Kind;
    static const std::vector<Group> all = {
        {"IceRoom/Bat Pair", 1, {{K::Bat, {0, 2.0f}}, {K::Bat, {1.6f, -2.2f}}}},
        {"IceRoom/Golem And Bat", 1, {{K::Golem, {1.6f, -1.2f}}, {K::Bat, {0, 2.3f}}}},
        {"IceRoom/Bat Trio", 1, {{K::Bat, {0, 2.4f}}, {K::Bat, {1.3f, 0.2f}}, {K::Bat, {2.4f, -2.4f}}}},
        {"IceRoom/Bat Sweep", 2, {{K::Bat, {0, 2.4f}}, {K::Bat, {2.0f, -1.6f}}}},
        {"IceRoom/Golem Pair", 2, {{K::Golem, {0.4f, 0.5f}}, {K::Golem, {2.4f, -1.5f}}}},
        {"IceRoom/Guarded Golem", 2, {{K::Golem, {1.5f, -1.0f}}, {K::Bat, {0, 2.4f}}, {K::Bat, {2.8f, 2.2f}}}},
        {"IceRoom/Low Golem And Bats", 2, {{K::Golem, {2.0f, -0.3f}}, {K::Bat, {0, -2.2f}}}},
    };
    return all;
}

std::string groupName(const Group& g, bool mirrored) { return named(g.name, mirrored); }

void buildGroup(Object& root, const Group& g, bool mirrored) {
    root.add<game::EnemyGroup>().myEnemyCount = static_cast<int>(g.members.size());
    int i = 0;
    for (const Member& m : g.members) {
        Object& member = root.world().create("Member " + std::to_string(++i), &root);
        member.setLocalPosition({m.offset.x, side(m.offset.y, mirrored), 0});
        if (m.kind == Kind::Bat)
            batRoot(member, mirrored);
        else
            golemRoot(member, mirrored);
    }
}

}  // namespace

void registerIceTemplates(eng::Templates& templates) {
    for (bool mirrored : {false, true}) {
        templates.add(prefabPath(named(kIceBat, mirrored)),
                      {named(kIceBat, mirrored), [mirrored](Object& r) { batRoot(r, mirrored); }, /*recycle=*/true});
        templates.add(prefabPath(named(kIceGolem, mirrored)),
                      {named(kIceGolem, mirrored), [mirrored](Object& r) { golemRoot(r, mirrored); }, true});
        for (const Group& g : groups())
            templates.add(prefabPath(groupName(g, mirrored)),
                          {groupName(g, mirrored), [&g, mirrored](Object& r) { buildGroup(r, g, mirrored); }, true});
    }
    const std::string warning(game::ice_names::kSnakeWarningTag), snakeTag(game::ice_names::kSnakeTag);
    templates.add(prefabPath(warning), {warning, snakeWarning});
    templates.add(prefabPath(snakeTag), {snakeTag, snake});
}

std::vector<std::string> iceGroupNames(int stage, bool mirrored) {
    std::vector<std::string> names;
    for (const Group& g : groups())
        if (g.stage == stage) names.push_back(groupName(g, mirrored));
    return names;
}

}  // namespace content::frozen_room
