#include "content/levels/library/library_enemies.hpp"

#include "content/common/template_kit.hpp"
#include "content/levels/library/book_animations.hpp"
#include "content/common/enemy_bar.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/books/book.hpp"
#include "game/enemies/books/electric_ball.hpp"
#include "game/enemies/books/electric_book.hpp"
#include "game/enemies/books/fireball.hpp"
#include "game/enemies/books/ice_book.hpp"
#include "game/enemies/books/ice_lance.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/spawning/enemy_group.hpp"

namespace content {

namespace {

using eng::Object;
using eng::Vec3;

constexpr eng::Vec2 kBookSize{144.0f / 108, 128.0f / 108};
constexpr int kEnemyOrder = 12;
constexpr int kShotOrder = 14;

// --- books ---

void bookBody(Object& root, BookElement element, bool mirrored) {
    enemyBody(root);
    // The family component before the health component: see enemy_health.hpp.
    switch (element) {
        case BookElement::Fire: root.add<game::Book>(); break;
        case BookElement::Ice: root.add<game::IceBook>(); break;
        case BookElement::Electric: root.add<game::ElectricBook>(); break;
    }
    root.add<game::EnemyHealth>();
    root.add<game::Proyectile>();
    auto& box = root.add<eng::BoxCollider2D>();
    box.size = {1.0f, 0.9f};
    box.isTrigger = true;

    Object& picture = root.world().create("Body", &root);
    auto& sprite = picture.add<eng::SpriteRenderer>();
    sprite.sprite = closedSpriteOf(element);
    sprite.size = kBookSize;
    sprite.flipY = mirrored;
    sprite.sortingOrder = kEnemyOrder;
    sprite.setEnabled(false);  // shown when the book appears
    picture.add<eng::Animator>().graph = bookGraph(element);

    addEnemyHealthBar(root, mirrored ? -0.85f : 0.85f, &sprite);
}

// --- shots ---

Object& shotObject(Object& container, const std::string& name, const std::string& sprite, eng::Vec2 size,
                   eng::Vec2 pivot = {0.5f, 0.5f}) {
    Object& o = container.world().create(name, &container);
    addSprite(o, sprite, size, kShotOrder, pivot);
    enemyShot(o);
    return o;
}

void fireBallContainer(Object& root) {
    Object& ball = shotObject(root, "Fireball", "sprites/books/fire_ball.svg", {88.0f / 108, 56.0f / 108}, {0.32f, 0.5f});
    ball.add<eng::Animator>().graph = fireballGraph();
    addVoice(ball, "MagicMissle", 0.5f);
    triggerCircle(ball, 0.2f).continuous = true;  // 20 units per second
    ball.add<game::Fireball>();
}

void iceLanceContainer(Object& root) {
    for (int id : {1, 2}) {
        Object& lance = shotObject(root, "Ice Lance " + std::to_string(id), "sprites/books/ice_lance.svg",
                                   {1.0f, 0.3f});
        lance.add<eng::Animator>().graph = iceLanceGraph();
        triggerBox(lance, {0.85f, 0.18f});
        lance.add<game::IceLance>().ID = id;
    }
}

void electricBallContainer(Object& root) {
    Object& ball = shotObject(root, "Electric Ball", "sprites/books/electric_ball.svg", {72.0f / 108, 72.0f / 108});
    auto& body = ball.add<eng::Rigidbody2D>();
    body.bodyType = eng::BodyType::Kinematic;
    body.gravityScale = 0;
    ball.add<eng::Animator>().graph = electricBallGraph();
    addVoice(ball, "SparkSFX", 0.6f);
    auto& c = triggerCircle(ball, 0.26f);
    ball.add<game::ElectricBall>().myCircleCollider2D = &c;
}

// --- groups ---

struct Member {
    BookElement element;
    eng::Vec2 offset;  // from the group's root, normal world; mirrored below the line
};

// Which world's spawner sends a group: most go to both, mirrored below the line.
enum class Worlds { Both, Normal, Mirrored };

struct Group {
    const char* name;
    int stage;
    std::vector<Member> members;
    Worlds worlds = Worlds::Both;
};

const std::vector<Group>& groups() {
    using E = BookElement;
    static const std::vector<Group> all = {
        // Stage 1 above the line, where the carrot flies: each group stands as a stair, its nearest book
        // the highest, so a carrot from low down passes under the near books to the far ones and every
        // book can be struck from some height near the line. The near book also takes every carrot of a
        // bunny that keeps one height just over the line, while the books behind it throw along that
        // height. The stair stands left of the counters: seen from below the line, its books are not
        // hidden under them.
        {"Library Fire Stair", 1,
         {{E::Fire, {-1.2f, -1.85f}}, {E::Electric, {0, -2.2f}}, {E::Fire, {1.2f, -2.75f}}}, Worlds::Normal},
        {"Library Spark Stair", 1,
         {{E::Ice, {-1.2f, -1.4f}}, {E::Fire, {0, -2.2f}}, {E::Electric, {1.2f, -2.9f}}}, Worlds::Normal},
        {"Library Ice Stair", 1,
         {{E::Ice, {-1.2f, -1.9f}}, {E::Fire, {0, -2.25f}}, {E::Fire, {1.2f, -2.8f}}}, Worlds::Normal},
        {"Library Fire Pair", 1, {{E::Fire, {-1.2f, -1.9f}}, {E::Fire, {0.1f, -2.75f}}}, Worlds::Normal},
        // Below the line the starting power only shields, so one book comes at a time: an ice book high
        // up whose lower lance runs a unit over the line, a fire book whose balls run along it, or a
        // spark that follows the bunny.
        {"Library Ice Book", 1, {{E::Ice, {0.6f, -1.5f}}}, Worlds::Mirrored},
        {"Library Far Ice Book", 1, {{E::Ice, {1.2f, -1.45f}}}, Worlds::Mirrored},
        {"Library Fire Book", 1, {{E::Fire, {0.6f, -2.9f}}}, Worlds::Mirrored},
        {"Library Far Fire Book", 1, {{E::Fire, {1.2f, -2.75f}}}, Worlds::Mirrored},
        {"Library Spark Book", 1, {{E::Electric, {0.6f, -2.3f}}}, Worlds::Mirrored},
        // Stage 2 spreads its groups over the whole height of a world, from under the ceiling down to
        // the line: no lane stays quiet, so neither resting nor climbing is a way through.
        {"Library Fire Trio", 2, {{E::Fire, {0, 1.1f}}, {E::Fire, {1.3f, -0.8f}}, {E::Fire, {2.6f, -2.7f}}}},
        {"Library Ice Pair", 2, {{E::Ice, {0, 0.9f}}, {E::Ice, {1.4f, -1.9f}}}},
        {"Library Storm", 2, {{E::Electric, {0, 1}}, {E::Electric, {1.4f, -1}}, {E::Fire, {2.4f, -2.6f}}}},
        {"Library Mixed", 2, {{E::Fire, {0, -2.7f}}, {E::Ice, {1.3f, 0}}, {E::Electric, {2.4f, 1.2f}}}},
    };
    return all;
}

bool sentTo(const Group& g, bool mirrored) {
    return g.worlds == Worlds::Both || (g.worlds == Worlds::Mirrored) == mirrored;
}

std::string groupName(const Group& g, bool mirrored) { return std::string(g.name) + (mirrored ? " (Down)" : ""); }

void buildGroup(Object& root, const Group& g, bool mirrored) {
    root.add<game::EnemyGroup>().myEnemyCount = static_cast<int>(g.members.size());
    int i = 0;
    for (const Member& m : g.members) {
        Object& book = root.world().create("Book " + std::to_string(++i), &root);
        book.setLocalPosition({m.offset.x, mirrored ? -m.offset.y : m.offset.y, 0});
        bookBody(book, m.element, mirrored);
    }
}

}  // namespace

void registerLibraryEnemyTemplates(eng::Templates& templates) {
    templates.add("Prefabs/FireBallBook", {"FireBallBook", fireBallContainer});
    templates.add("Prefabs/IceLanceBook", {"IceLanceBook", iceLanceContainer});
    templates.add("Prefabs/ElectricBallBook", {"ElectricBallBook", electricBallContainer});
    templates.add("Prefabs/FireBook", {"FireBook", [](Object& r) { bookBody(r, BookElement::Fire, false); }});
    templates.add("Prefabs/IceBook", {"IceBook", [](Object& r) { bookBody(r, BookElement::Ice, false); }});
    // The Dungeon's shamans call it in again and again: a recycled copy, so that a stage never builds one.
    templates.add("Prefabs/ElectricBook",
                  {"ElectricBook", [](Object& r) { bookBody(r, BookElement::Electric, false); }, /*recycle=*/true});
    for (const Group& g : groups())
        for (bool mirrored : {false, true})
            if (sentTo(g, mirrored))
                templates.add("Prefabs/" + groupName(g, mirrored),
                              {groupName(g, mirrored), [&g, mirrored](Object& r) { buildGroup(r, g, mirrored); },
                               /*recycle=*/true});
}

std::vector<std::string> libraryGroupNames(int stage, bool mirrored) {
    std::vector<std::string> names;
    for (const Group& g : groups())
        if (g.stage == stage && sentTo(g, mirrored)) names.push_back(groupName(g, mirrored));
    return names;
}

}  // namespace content
