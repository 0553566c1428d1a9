#include "content/levels/dungeon/goblin_templates.hpp"

#include "content/common/template_kit.hpp"
#include "content/levels/dungeon/draw_orders.hpp"
#include "content/levels/dungeon/goblin_animations.hpp"
#include "content/levels/dungeon/goblin_art.hpp"
#include "content/common/enemy_bar.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/common/basic_enemy_proyectile.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/goblins/archer_goblin.hpp"
#include "game/enemies/goblins/names.hpp"
#include "game/enemies/goblins/shaman_goblin.hpp"
#include "game/enemies/goblins/shield_goblin.hpp"
#include "game/enemies/goblins/troll_goblin.hpp"
#include "game/enemies/common/move_forward.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/spawning/goblin_herd.hpp"

namespace content::dungeon {

namespace {

using eng::Object;
namespace art = goblin_art;

std::string named(const char* base, bool mirrored) { return std::string(base) + (mirrored ? kMirrored : ""); }

// The goblin's picture, with its graph.
Object& goblinPicture(Object& root, const char* sprite, eng::Vec2 size, bool mirrored,
                      std::shared_ptr<const eng::AnimationGraph> graph, bool hiddenAtFirst, eng::Vec3 at = {}) {
    return animatedPicture(root, sprite, size, kEnemyOrder, mirrored, std::move(graph), hiddenAtFirst, at);
}

float barHeight(float above, bool mirrored) { return mirrored ? -above : above; }

// An archer's arrow leaves a little below its place, in either world: its picture stands that much
// lower too, so that the arrow leaves the nocked one in the picture (the middle of it), also when the
// picture is turned over below the line.
constexpr float kArrowDrop = -game::ArcherGoblin::kBowOffset.y;

// The family component first, then its health: see enemy_health.hpp.
void archer(Object& root, bool mirrored) {
    enemyBody(root);
    root.add<game::ArcherGoblin>();
    root.add<game::EnemyHealth>();
    root.add<game::Proyectile>();
    triggerBox(root, {1.1f, 1.45f}, {0, -kArrowDrop});  // the bow, the hood and the feet are part of what a shot should strike
    // The picture's own clips move it about its stand, so the drop sits on a stand between them.
    Object& stand = root.world().create("Stand", &root);
    stand.setLocalPosition({0, -kArrowDrop, 0});
    Object& picture = goblinPicture(stand, art::kArcher, art::kArcherSize, mirrored, archerGraph(), true);
    addEnemyHealthBar(root, barHeight(0.85f, mirrored) - kArrowDrop, picture.get<eng::SpriteRenderer>());
}

void shieldBearer(Object& root, bool mirrored) {
    enemyBody(root);
    auto& bearer = root.add<game::ShieldGoblin>();
    root.add<game::EnemyHealth>();
    root.add<game::Proyectile>();
    // Solid: the shield takes the blows of solid shots; trigger shots still strike it.
    auto& shield = root.add<eng::CircleCollider2D>();
    shield.radius = 0.62f;
    bearer.MyCircleCollider2D = &shield;
    Object& picture =
        goblinPicture(root, art::kShieldGoblin, art::kShieldGoblinSize, mirrored, shieldGoblinGraph(), true);
    addEnemyHealthBar(root, barHeight(0.95f, mirrored), picture.get<eng::SpriteRenderer>());
}

// The holder is what the shaman's leaving destroys. The shaman's own place is the spot its summons come
// out at; the shaman stands a step behind it (to the right), so that a summon stands in front of it.
// Below the line that spot sits as far toward the line as an archer's picture stands below its place,
// so that an archer it calls stands level with it in either world.
constexpr float kShamanBehindSummons = 1.1f;

void shamanHolder(Object& holder, bool mirrored) {
    Object& body = holder.world().create("Shaman", &holder);
    enemyBody(body);
    auto& shaman = body.add<game::ShamanGoblin>();
    // Four carrots strike it down: a player who keeps shooting along the floor sends it away for a
    // while, and its calls with it.
    shaman.myHealth = 8;
    shaman.summonName = shamanSummons(mirrored);
    body.add<game::EnemyHealth>();
    body.add<game::Proyectile>();
    const eng::Vec2 at{kShamanBehindSummons, mirrored ? -kArrowDrop : 0};
    shaman.hitArea = &triggerBox(body, {0.9f, 1.3f}, at);
    // Its clips move its picture about this stand.
    Object& stand = holder.world().create("Stand", &body);
    stand.setLocalPosition({at.x, at.y, 0});
    Object& picture = goblinPicture(stand, art::kShaman, art::kShamanSize, mirrored, shamanGraph(), false);
    holder.world().create(std::string(game::goblin_names::kSummonContainerName), &body);
    Object& bagPlace = holder.world().create("Money Bag", &body);
    bagPlace.setLocalPosition({at.x + 0.6f, at.y + barHeight(0.45f, mirrored), 0});
    Object& bag = spriteChild(bagPlace, "Bag", art::kMoneyBag, art::kMoneyBagSize, {}, kEnemyOrder + 1);
    bag.get<eng::SpriteRenderer>()->flipY = mirrored;
    bag.add<eng::Animator>().graph = moneyBagGraph();
    shaman.MoneyBagObject = &bagPlace;
    // Its away clips hide it by its alpha; the bar goes and comes with it.
    addEnemyHealthBar(body, barHeight(0.85f, mirrored), picture.get<eng::SpriteRenderer>(), /*byAlpha=*/true);
    if (eng::Object* bar = body.findChild("Canvas")) bar->setLocalPosition({at.x, at.y + barHeight(0.85f, mirrored), 0});
}

// The pooled root rides along with the camera; the troll itself is its child (Die turns the root off).
void troll(Object& root) {
    auto& ride = root.add<game::MoveForward>();
    ride.speed = ride.maxspeed = 10;
    Object& body = root.world().create("Troll", &root);
    enemyBody(body);
    body.add<game::trollGoblin>();
    body.add<game::EnemyHealth>();
    body.add<game::Proyectile>();
    triggerBox(body, {1.7f, 2.4f}, {0, -0.1f});
    Object& p = spriteChild(body, "Picture", art::kTroll, art::kTrollSize, {}, kEnemyOrder);
    p.add<eng::Animator>().graph = trollGraph();
    // Under its feet, toward the line: its place is high in its world, where a bar above it would sit
    // under the HUD's top row (the second troll's upside-down root turns it the same way).
    addEnemyHealthBar(body, -1.6f);
}

void shotContainer(Object& root, const char* name, const char* sprite, eng::Vec2 size, eng::Vec2 pivot, float speed,
                   eng::Vec2 hitSize) {
    Object& shot = spriteChild(root, name, sprite, size, {}, kShotOrder, pivot);
    enemyShot(shot);
    triggerBox(shot, hitSize).continuous = true;  // fast and thin: it must not step over the character
    auto& flight = shot.add<game::BasicEnemyProyectile>();
    flight.hasParent = true;
    flight.speed = speed;
}

// --- herds ---

enum class Kind { Archer, Shield };

struct Member {
    Kind kind;
    eng::Vec2 offset;  // of its picture from the herd's root, normal world; mirrored below the line
};

struct Herd {
    const char* name;
    int stage;
    std::vector<Member> members;
};

// Most herds send a low archer in front: from the spawner's place 3.5 from the line, a picture at -2.85
// shoots just over it, through a character that rests on the line. Shield bearers stand low behind or
// before it, where a bunny flying near the floor can strike them. The first stage keeps to the low
// lanes; in the second the archers further back cover a middle or a high lane as well, so that no
// height is safe for long while others stay free.
const std::vector<Herd>& herds() {
    using K = Kind;
    static const std::vector<Herd> all = {
        {"GoblinHerd/Archer Pair", 1, {{K::Archer, {0, -2.85f}}, {K::Archer, {1.3f, -1.0f}}}},
        {"GoblinHerd/Shield And Archer", 1, {{K::Archer, {0, -2.85f}}, {K::Shield, {1.4f, -2.7f}}}},
        {"GoblinHerd/Low Guard", 1, {{K::Archer, {0, -2.85f}}, {K::Shield, {1.0f, -2.7f}}, {K::Archer, {1.9f, -2.85f}}}},
        {"GoblinHerd/High Archers", 2, {{K::Shield, {0, -2.7f}}, {K::Archer, {1.2f, 0.6f}}, {K::Archer, {1.6f, 1.6f}}}},
        {"GoblinHerd/Low Pair", 2, {{K::Archer, {0, -2.85f}}, {K::Shield, {1.0f, -2.7f}}, {K::Archer, {1.4f, 0.6f}}}},
        {"GoblinHerd/Shielded Archers", 2,
         {{K::Shield, {0, -2.7f}}, {K::Archer, {1.5f, 1.5f}}, {K::Shield, {1.6f, -2.7f}}}},
        {"GoblinHerd/Phalanx", 2, {{K::Shield, {0, -2.7f}}, {K::Shield, {0.3f, 0.4f}}, {K::Archer, {1.7f, 0.9f}}}},
        {"GoblinHerd/Watch", 2, {{K::Archer, {0, -2.85f}}, {K::Shield, {1.2f, -2.7f}}, {K::Archer, {1.8f, 1.9f}}}},
    };
    return all;
}

std::string herdName(const Herd& h, bool mirrored) { return named(h.name, mirrored); }

void buildHerd(Object& root, const Herd& h, bool mirrored) {
    root.add<game::GoblinHerd>();
    int i = 0;
    for (const Member& m : h.members) {
        Object& goblin = root.world().create("Goblin " + std::to_string(++i), &root);
        const float pictureY = mirrored ? -m.offset.y : m.offset.y;
        goblin.setLocalPosition({m.offset.x, pictureY + (m.kind == Kind::Archer ? kArrowDrop : 0), 0});
        if (m.kind == Kind::Archer)
            archer(goblin, mirrored);
        else
            shieldBearer(goblin, mirrored);
    }
}

}  // namespace

std::vector<std::string> shamanSummons(bool mirrored) {
    // Shield bearers come most often: they stand in the low lanes the summons come out at and shoot
    // nothing, so a bunny near the floor has something to strike there without more arrows at it.
    const std::string shield = named(kShieldGoblin, mirrored);
    if (mirrored) return {named(kArcherGoblin, true), shield, shield, shield};
    return {shield, "ElectricBook", shield};
}

void registerGoblinTemplates(eng::Templates& templates) {
    for (bool mirrored : {false, true}) {
        templates.add(prefabPath(named(kArcherGoblin, mirrored)),
                      {named(kArcherGoblin, mirrored), [mirrored](Object& r) { archer(r, mirrored); }, /*recycle=*/true});
        templates.add(prefabPath(named(kShieldGoblin, mirrored)),
                      {named(kShieldGoblin, mirrored), [mirrored](Object& r) { shieldBearer(r, mirrored); }, true});
        templates.add(prefabPath(named(kShamanGoblin, mirrored)),
                      {named(kShamanGoblin, mirrored), [mirrored](Object& r) { shamanHolder(r, mirrored); }});
        for (const Herd& h : herds())
            templates.add(prefabPath(herdName(h, mirrored)),
                          {herdName(h, mirrored), [&h, mirrored](Object& r) { buildHerd(r, h, mirrored); }, true});
    }
    templates.add(prefabPath(kTrollGoblin), {kTrollGoblin, troll});
    templates.add(prefabPath(std::string(game::goblin_names::kArrowTag)),
                  {std::string(game::goblin_names::kArrowTag), [](Object& r) {
                       shotContainer(r, "Arrow", art::kArrow, art::kArrowSize, {0.3f, 0.5f}, 14, {1.0f, 0.2f});
                   }});
    templates.add(prefabPath(std::string(game::goblin_names::kSlimeSlashTag)),
                  {std::string(game::goblin_names::kSlimeSlashTag), [](Object& r) {
                       shotContainer(r, "Slime Slash", art::kSlimeSlash, art::kSlimeSlashSize, {0.5f, 0.5f}, 11,
                                     {0.9f, 1.7f});
                       r.child(0)->add<eng::Animator>().graph = slashGraph();
                   }});
}

std::vector<std::string> goblinHerdNames(int stage, bool mirrored) {
    std::vector<std::string> names;
    for (const Herd& h : herds())
        if (h.stage == stage) names.push_back(herdName(h, mirrored));
    return names;
}

}  // namespace content::dungeon
