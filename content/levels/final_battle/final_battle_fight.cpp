#include "content/levels/final_battle/final_battle_fight.hpp"

#include "content/common/boss_bar.hpp"
#include "content/levels/final_battle/final_battle_animation.hpp"
#include "content/levels/final_battle/final_battle_art.hpp"
#include "content/levels/final_battle/final_battle_templates.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/slider.hpp"
#include "game/bosses/blue_mage/blue_hand.hpp"
#include "game/bosses/blue_mage/blue_mage.hpp"
#include "game/bosses/blue_mage/names.hpp"
#include "game/bosses/blue_mage/spawn_hand.hpp"
#include "game/bosses/common/pool_carrier.hpp"
#include "game/bosses/shadow_mage/names.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/bosses/shadow_mage/shadow_shield.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/common/proyectile.hpp"
#include "game/flow/camera_rigs.hpp"
#include "game/spawning/enemy_spawner.hpp"
#include "game/spawning/token_spawner_shadow.hpp"

#include <string>

namespace content::final_battle {

namespace {

using eng::Object;
using eng::Vec3;

// Seen from the rig, whose x is the camera's: the character flies about 5 units left of the centre,
// the mages stand at the right edge on the line, where both worlds' views show them.
constexpr Vec3 kBlueMageAt{6.2f, 0, 0};
constexpr Vec3 kShadowMageAt{6.4f, 0, 0};
constexpr float kDriftRange = 5.6f;  // the drifting hands' heights, either side of the line
struct HandPlace {
    float x, offset;
};
constexpr HandPlace kDrifting[4] = {{3.6f, 0}, {2.2f, 0}, {4.6f, 0}, {1.3f, 0}};
constexpr HandPlace kFollowing[3] = {{2.9f, 0.8f}, {1.8f, 1.8f}, {4.0f, -1.8f}};
constexpr float kSpawnerX = 4.0f, kSpawnerHeight = 3.5f;
constexpr float kRiderAhead = 7.4f;  // FollowCamerMovement keeps its object this far right of the camera
constexpr float kTokenSpawnerX = 10.5f;  // just past the right edge: tokens drift in

Object& child(Object& parent, const std::string& name, Vec3 at) {
    Object& o = parent.world().create(name, &parent);
    o.setLocalPosition(at);
    return o;
}

void enemyBody(Object& body) {
    body.tag = std::string(game::tags::kEnemy);
    body.layer = game::layers::kEnemy;
}

game::EnemyHealth& bossHealth(Object& body, float fullHealth) {
    auto& health = body.add<game::EnemyHealth>();
    health.isBoss = true;
    health.maxHealth = fullHealth;
    health.health = fullHealth;
    return health;
}

template <class Hand>
Hand& blueHand(Object& root, const std::string& name, Vec3 at, game::EnemyHealth& mage, int index,
               game::BlueMage& blue, FinalBattleFight& fight, bool drifting) {
    Object& o = child(root, name, at);
    art::sprite(o, art::kBlueHand).setEnabled(false);  // the portal's clip lets it out
    o.add<eng::Animator>().graph = blueHandGraph(drifting);
    auto& hand = o.add<Hand>();
    hand.BlueMageHealth = &mage;
    hand.speed = drifting ? 1.6f : 1.5f;
    Object& portal = child(o, "Portal", {0.3f, 0, 0.01f});
    art::sprite(portal, art::kBluePortal);
    portal.add<eng::Animator>().graph = bluePortalGraph();
    auto& spawn = portal.add<game::SpawnHand>();
    fight.portals[size_t(index)] = &spawn;
    blue.SpawnPortals[size_t(index)] = &spawn;
    o.setActive(false);
    return hand;
}

void buildBlueMage(Object& root, FinalBattleFight& fight) {
    Object& body = child(root, "Blue Mage", kBlueMageAt);
    enemyBody(body);
    auto& blue = body.add<game::BlueMage>();  // before its health: it reads the frame's health first
    auto& health = bossHealth(body, kBlueMageHealth);
    auto& hit = body.add<eng::CircleCollider2D>();
    hit.radius = 1.5f;
    hit.isTrigger = true;
    body.add<game::Proyectile>();
    blue.BlueMageHealth = &health;
    addBossHealthBar(body, kBlueMageHealth);

    // Its own look outside the mask, the shadow taking it over inside: the mask slides in as it weakens.
    Object& mask = child(body, "BlueMageMask", {game::BlueMage::kMaskTravel, 0, 0});
    mask.add<eng::SpriteMask>().size = {6.4f, 5};
    Object& look = child(body, "Look", {});
    auto& own = art::sprite(look, art::kBlueMage);
    own.maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
    own.mask = mask.get<eng::SpriteMask>();
    Object& shadow = child(body, "Shadow Look", {});
    auto& taken = art::sprite(shadow, art::kBlueMageShadow);
    taken.maskInteraction = eng::MaskInteraction::VisibleInsideMask;
    taken.mask = mask.get<eng::SpriteMask>();
    blue.BlueMageMask = &mask;

    Object& hands = child(root, "Blue Hands", {});
    int portal = 0;
    for (int i = 0; i < 4; ++i) {
        auto& h = blueHand<game::BlueHandRandom>(hands, "Drifting Hand " + std::to_string(i + 1),
                                                 {kDrifting[i].x, 0, 0}, health, portal++, blue, fight, true);
        h.minPosY = -kDriftRange;
        h.maxPosY = kDriftRange;
        blue.HandsRandoms.emplace_back(&h.gameObject());
        fight.drifting.push_back(&h);
    }
    for (int i = 0; i < 3; ++i) {
        auto& h = blueHand<game::BlueHandFollow>(hands, "Following Hand " + std::to_string(i + 1),
                                                 {kFollowing[i].x, 0, 0}, health, portal++, blue, fight, false);
        h.offset = kFollowing[i].offset;
        blue.Handsfollows.emplace_back(&h.gameObject());
        fight.following.push_back(&h);
    }
    fight.blueMage = &blue;
    fight.blueHealth = &health;
    fight.blueMask = &mask;
}

// The scene's own place when it has one (its groups are the level entry's), or one of the rig's.
game::EnemySpawner& handSpawner(Object& root, Object* scenePlace, const char* name, float y, bool below) {
    Object* place = scenePlace;
    game::EnemySpawner* spawner = place ? place->get<game::EnemySpawner>() : nullptr;
    if (!spawner) {
        if (!place) place = &child(root, name, {kSpawnerX, y, 0});
        Object& container = child(*place, "Enemy Container", {});
        spawner = &place->add<game::EnemySpawner>();
        spawner->enemyContainer = &container;
    }
    if (spawner->enemyName.empty()) spawner->enemyName = handGroupNames(below);
    place->setActive(false);  // until the Shadow Mage fights
    return *spawner;
}

void buildShadowMage(Object& root, const FightSetUp& setUp, FinalBattleFight& fight) {
    Object& head = child(root, std::string(game::shadow_mage_names::kMageName), kShadowMageAt);
    enemyBody(head);
    art::sprite(head, art::kShadowHead);
    auto& mage = head.add<game::ShadowMage>();
    auto& health = bossHealth(head, kShadowMageHealth);
    auto& hit = head.add<eng::CircleCollider2D>();
    hit.radius = 1.3f;
    hit.isTrigger = true;
    head.add<game::Proyectile>();
    head.add<eng::Animator>().graph = shadowMageGraph();
    addBossHealthBar(head, kShadowMageHealth);
    Object* bar = head.findChild("Canvas");
    if (Object* slider = head.findChild("Canvas/Slider")) health.healthSlider = slider->get<eng::Slider>();
    if (bar) bar->setActive(false);

    Object& laser = child(head, "Shadow Laser", {-1.1f, -0.15f, 0.01f});
    laser.tag = std::string(game::tags::kEnemyProyectile);
    laser.layer = game::layers::kEnemyShot;
    laser.add<game::Proyectile>();
    art::sprite(laser, art::kLaser);
    auto& beam = laser.add<eng::BoxCollider2D>();
    beam.size = {art::kLaser.size.x, 0.5f};
    beam.offset = {-art::kLaser.size.x / 2, 0};
    beam.isTrigger = true;
    laser.add<eng::Animator>().graph = laserGraph();
    laser.setActive(false);

    // Wider than the head's hit area by more than a player shot flies in a step: shots meet it first.
    Object& shieldObject = child(head, "ShadowShield", {0, 0, -0.01f});
    shieldObject.layer = game::layers::kEnemy;
    art::sprite(shieldObject, art::kShield);
    auto& ring = shieldObject.add<eng::CircleCollider2D>();
    ring.radius = 2.1f;
    ring.isTrigger = true;
    shieldObject.add<eng::Animator>().graph = shieldGraph();
    auto& shield = shieldObject.add<game::ShadowShield>();
    shieldObject.setActive(false);

    fight.spawnerUp = &handSpawner(root, setUp.spawnerUp, "Enemy Spawner (Up)", kSpawnerHeight, false);
    fight.spawnerDown = &handSpawner(root, setUp.spawnerDown, "Enemy Spawner (Down)", -kSpawnerHeight, true);
    Object& tokens = child(root, "Token Spawner", {kTokenSpawnerX, 0, 0});
    tokens.add<game::TokenSpawnerShadow>();
    tokens.setActive(false);

    mage.fadeToWhite = setUp.fadeToWhite;
    mage.minYPos = -4.2f;
    mage.maxYPos = 4.2f;
    // Slow enough that its beam sweeps a height now and then rather than raking the line, where a bunny
    // carried through the rifts passes most of its time.
    mage.Speed = 0.6f;
    mage.TransformDissolve = 1;
    mage.HealthSlider = bar;
    mage.ShadowMageHealth = &health;
    mage.ShadowLaser = &laser;
    mage.EnemySpawnerUp = &fight.spawnerUp->gameObject();
    mage.EnemySpawnerDown = &fight.spawnerDown->gameObject();
    mage.ShadowShield = &shieldObject;
    mage.ShadowShieldCS = &shield;
    mage.ShieldTokenSpawner = &tokens;

    fight.shadowMage = &mage;
    fight.shadowHealth = &health;
    fight.shield = &shield;
    fight.laser = &laser;
    fight.healthBar = bar;
    fight.tokenSpawner = &tokens;
}

}  // namespace

FinalBattleFight buildFinalBattleFight(eng::World& world, const FightSetUp& setUp) {
    if (!world.templates().contains(game::shadow_mage_names::kMissilePrefab)) registerFinalBattleTemplates(world.templates());
    FinalBattleFight fight;
    Object& rider = world.create("Final Battle");
    Object* arena = &rider;
    if (setUp.camera) {
        rider.add<game::FollowCamerMovement>().CameraTarget = setUp.camera;
        arena = &child(rider, "Arena", {-kRiderAhead, 0, 0});
        // The hands' missiles fly in the fight's frame: slow toward the character, and able to catch the
        // mage when a kick sends one back.
        rider.add<game::PoolCarrier>().tag = std::string(game::blue_mage_names::kMageMissleTag);
        // The shadow tokens drift across the fight's screen, not the world's: each stays in view long
        // enough to be flown to.
        rider.add<game::PoolCarrier>().tag = std::string(kShadowTokenTag);
    }
    Object& root = *arena;
    fight.root = &rider;
    buildShadowMage(root, setUp, fight);
    buildBlueMage(root, fight);
    fight.blueMage->ShadowMage = &fight.shadowMage->gameObject();
    // The Shadow Mage's phase waits inactive: its hands, their missiles and its animators are made
    // ready now, so that the fight's second half costs nothing when it comes.
    world.prepare(rider);
    for (game::EnemySpawner* spawner : {fight.spawnerUp, fight.spawnerDown})
        if (!spawner->gameObject().isChildOf(rider)) world.prepare(spawner->gameObject());
    return fight;
}

}  // namespace content::final_battle
