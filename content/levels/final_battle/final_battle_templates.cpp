#include "content/levels/final_battle/final_battle_templates.hpp"

#include "content/levels/final_battle/final_battle_animation.hpp"
#include "content/levels/final_battle/final_battle_art.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/blue_mage/mage_missle.hpp"
#include "game/bosses/blue_mage/names.hpp"
#include "game/bosses/shadow_mage/names.hpp"
#include "game/bosses/shadow_mage/shadow_hand_group.hpp"
#include "game/bosses/shadow_mage/shadow_hand_portal.hpp"
#include "game/bosses/shadow_mage/shadow_mage_hand.hpp"
#include "game/bosses/shadow_mage/shadow_mage_missle.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/powers/power_up.hpp"
#include "game/powers/shield_break_power_up.hpp"

#include <cmath>

namespace content::final_battle {

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

std::string prefab(std::string_view name) { return "Prefabs/" + std::string(name); }

void hurts(Object& o) {
    o.tag = std::string(game::tags::kEnemyProyectile);
    o.layer = game::layers::kEnemyShot;
    o.add<game::Proyectile>();
}

eng::CircleCollider2D& circle(Object& o, float radius) {
    auto& c = o.add<eng::CircleCollider2D>();
    c.radius = radius;
    c.isTrigger = true;
    return c;
}

std::shared_ptr<const eng::AudioClip> sound(eng::World& world, std::string_view name) {
    auto* audio = world.system<eng::AudioSystem>();
    return audio ? audio->clips().load("sounds/" + std::string(name) + ".wav") : nullptr;
}

void buildMageMissle(Object& container) {
    Object& shot = container.world().create("Mage Missle", &container);
    art::sprite(shot, art::kMageMissile);
    hurts(shot);
    circle(shot, 0.22f);
    shot.add<eng::AudioSource>().clip = sound(container.world(), art::kMageMissileSound);
    // Slow, yet across the screen within its 3 s from the farthest hand.
    shot.add<game::MageMissle>().speed = 4;
}

void buildShadowMissle(Object& root) {
    art::sprite(root, art::kShadowMissile);
    hurts(root);
    auto& body = root.add<eng::Rigidbody2D>();
    body.bodyType = eng::BodyType::Kinematic;
    body.gravityScale = 0;
    auto& core = circle(root, 0.22f);
    core.continuous = true;  // 30 units a second: more than half a unit per physics step
    root.add<game::shadowMageMissle>().speed = 10;
}

// A hand and the portal it reaches through; both hidden until the portal's clip lets the hand out.
game::ShadowMageHand& shadowHand(Object& group, int index, Vec3 at, float turn) {
    eng::World& world = group.world();
    Object& hand = world.create("Shadow Hand " + std::to_string(index + 1), &group);
    hand.setLocalPosition(at);
    hand.setLocalEulerAngles({0, 0, turn});
    art::sprite(hand, art::kShadowHand).setEnabled(false);
    hand.add<eng::Animator>().graph = shadowHandGraph();
    auto& cs = hand.add<game::ShadowMageHand>();
    Object& portal = world.create("Hand Portal", &hand);
    portal.setLocalPosition({0.35f, 0, 0.01f});
    art::sprite(portal, art::kShadowPortal);
    portal.add<eng::Animator>().graph = shadowHandPortalGraph();
    cs.Portal = &portal.add<game::ShadowHandPortal>();
    return cs;
}

struct GroupShape {
    const char* name;
    std::vector<Vec3> hands;  // above the line; the group below mirrors them
    std::vector<float> turns;  // degrees: a hand turned aims its missile up or down the screen
};

const std::vector<GroupShape>& groupShapes() {
    static const std::vector<GroupShape> shapes{
        {"Column", {{0, 1.3f, 0}, {0.9f, 0, 0}, {0, -1.3f, 0}}, {0, 0, 0}},
        {"Fan", {{0.6f, 1.1f, 0}, {0, 0, 0}, {0.6f, -1.1f, 0}}, {-14, 0, 14}},
        {"Pair", {{0, 0.8f, 0}, {0.7f, -0.8f, 0}}, {-6, 6}},
    };
    return shapes;
}

std::string groupName(const GroupShape& shape, bool below) {
    return std::string("ShadowHands ") + shape.name + (below ? " (Down)" : " (Up)");
}

void buildGroup(Object& root, const GroupShape& shape, bool below) {
    auto& group = root.add<game::ShadowHandGroup>();
    for (size_t i = 0; i < shape.hands.size(); ++i) {
        Vec3 at = shape.hands[i];
        float turn = shape.turns[i];
        if (below) at.y = -at.y, turn = -turn;
        group.Hands.emplace_back(&shadowHand(root, int(i), at, turn));
    }
    group.myEnemyCount = int(shape.hands.size());
}

void buildToken(Object& root) {
    art::sprite(root, art::kToken);
    // Generous: a token bobbing at the top of its range still comes within the character's reach, and
    // one passing over a bunny low in its world is taken by a short climb.
    circle(root, 1.5f);
    root.add<eng::Animator>().graph = tokenGraph();
    root.add<game::PowerUp>();
}

void buildArrow(Object& root) {
    root.tag = std::string(game::tags::kFinalBossToken);
    root.layer = game::layers::kCharacterProyectile;
    art::sprite(root, art::kArrow);
    auto& body = root.add<eng::Rigidbody2D>();
    body.bodyType = eng::BodyType::Kinematic;
    body.gravityScale = 0;
    circle(root, 0.3f).continuous = true;
    auto& arrow = root.add<game::ShieldBreakPowerUp>();
    // Well past the camera's 10 units a second, so it closes on a mage who rides along with it.
    arrow.speed = 24;
    arrow.RotateSpeed = 220;  // turns hard enough to reach a head that drifts up and down
    arrow.damage = 10;
}

}  // namespace

std::vector<std::string> handGroupNames(bool below) {
    std::vector<std::string> names;
    for (const GroupShape& shape : groupShapes()) names.push_back(groupName(shape, below));
    return names;
}

void registerFinalBattleTemplates(eng::Templates& templates) {
    templates.add(prefab(game::blue_mage_names::kMageMissleTag),
                  {std::string(game::blue_mage_names::kMageMissleTag), buildMageMissle});
    templates.add(game::shadow_mage_names::kMissilePrefab, {"MageShadowMissle", buildShadowMissle, /*recycle=*/true});
    for (const GroupShape& shape : groupShapes())
        for (bool below : {false, true}) {
            const std::string name = groupName(shape, below);
            templates.add(prefab(name), {name, [&shape, below](Object& root) { buildGroup(root, shape, below); },
                                         /*recycle=*/true});
        }
    templates.add(prefab(kShadowTokenTag), {kShadowTokenTag, buildToken});
    templates.add(prefab(game::tags::kShadowTokenArrow), {std::string(game::tags::kShadowTokenArrow), buildArrow});
}

std::vector<game::ObjectPooler::pool> finalBattlePools(eng::Templates& templates) {
    if (!templates.contains(prefab(kShadowTokenTag))) registerFinalBattleTemplates(templates);
    auto entry = [&](std::string_view tag, int size, bool parent) {
        game::ObjectPooler::pool p;
        p.tag = std::string(tag);
        p.prefab = templates.find(prefab(tag));
        p.size = size;
        p.Parent = parent;
        return p;
    };
    // Seven hands, each throwing at most every 2 s, missiles living 3 s: eleven can be out at once.
    return {entry(game::blue_mage_names::kMageMissleTag, 12, true), entry(kShadowTokenTag, 6, true),
            entry(game::tags::kShadowTokenArrow, 3, false)};
}

}  // namespace content::final_battle
