#include "content/common/level_builder.hpp"

#include "content/common/character_animation.hpp"
#include "content/common/character_skins.hpp"
#include "content/common/character_casting_visuals.hpp"
#include "content/common/character_effects.hpp"
#include "content/common/character_links.hpp"
#include "content/common/end_house.hpp"
#include "content/common/level_content.hpp"
#include "content/common/first_stage_hint.hpp"
#include "content/common/level_hud.hpp"
#include "content/common/level_language.hpp"
#include "content/common/pickups.hpp"
#include "content/common/player_projectiles.hpp"
#include "content/common/template_kit.hpp"
#include "content/scenes/scene_change_screens.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/back_navigation.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/bosses/common/pool_carrier.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/layers.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/mage_eyes/names.hpp"
#include "game/flow/background_loop.hpp"
#include "game/flow/rift_loop.hpp"
#include "game/flow/stage_hint.hpp"
#include "game/flow/camera_rigs.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/house_spawner.hpp"
#include "game/flow/hud_makes_way.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/flow/start_level_character.hpp"
#include "game/spawning/simple_enemy_spawner.hpp"
#include "game/player/beam_control.hpp"
#include "game/player/character.hpp"
#include "game/player/damage_time.hpp"
#include "game/player/darkpower.hpp"
#include "game/player/hold_button.hpp"
#include "game/player/hud_keys.hpp"
#include "game/player/power_button_sides.hpp"
#include "game/player/lightpower.hpp"
#include "game/player/mana_handle.hpp"
#include "game/player/names.hpp"
#include "game/player/ui_manager.hpp"
#include "game/player/skin_system.hpp"
#include "game/spawning/hand_eye_spawner.hpp"
#include "game/localisation/language_manager_game.hpp"
#include "game/state/game_stats.hpp"

#include <string>
#include <vector>

namespace content {

namespace {

using eng::Object;
using eng::Vec3;

// 1 world unit is 108 reference pixels: a 1920 x 1080 layer picture is 17.8 x 10 units.
constexpr eng::Vec2 kLayerSize{1920.0f / 108.0f, 1080.0f / 108.0f};
constexpr float kCameraZ = -10;
constexpr float kSpawnersAhead = 7.4f;  // the spawner places ride this far ahead of the camera
constexpr float kViewHeight = 2.0f;   // the rig's y in the normal world; the mirrored view is its mirror
constexpr float kCeiling = 6.4f;      // how far from the line the character may rise
constexpr float kRiftWidth = 1.63f, kRiftHeight = 3.26f;
// The opening in the floor line under each rift: wider than the rift reaches, so a character the rift
// takes is already over the opening and nobody slips through it without touching the rift.
constexpr float kRiftGap = 3.2f;

// What every level's character, HUD and rifts play; the level's own sounds follow.
constexpr const char* kCommonSounds[] = {"RiftPass",     "BunnyHit",     "Coin",          "HeartHeal",
                                         "EndOfLevelSound", "TransitionSound", "UIClick",   "MagicMissle",
                                         "RadishMissle", "MagicDefence", "LaserStartSFX", "LaserLoopSFX",
                                         "ChargeSFX",    "SparkSFX"};

Object& staticBox(eng::World& world, const std::string& name, eng::Vec2 centre, eng::Vec2 size, Object& parent) {
    Object& o = world.create(name, &parent);
    o.layer = game::layers::kLevelBounds;
    o.setPosition({centre.x, centre.y, 0});
    o.add<eng::Rigidbody2D>().bodyType = eng::BodyType::Static;
    o.add<eng::BoxCollider2D>().size = size;
    return o;
}

// The parallax layers of both worlds: the mirrored set is turned over below the line.
std::vector<eng::Ref<Object>> buildScenery(eng::World& world, Object& background, const LevelScenery& scenery) {
    std::vector<eng::Ref<Object>> layers;
    for (bool mirrored : {false, true}) {
        for (const SceneryLayer& l : scenery.layers) {
            Object& o = world.create(std::string(l.name) + (mirrored ? " (Mirrored)" : ""), &background);
            o.setPosition({0, 0, l.z});
            const char* sprite = mirrored && l.mirroredSprite ? l.mirroredSprite : l.sprite;
            auto& s = addSprite(o, sprite, kLayerSize, l.order, mirrored ? eng::Vec2{0.5f, 1} : eng::Vec2{0.5f, 0});
            s.flipY = mirrored;  // the floor edge on the line
            s.color = mirrored ? scenery.mirroredTint : scenery.normalTint;
            s.sortingLayer = eng::sorting::kBackground;
            layers.emplace_back(&o);
        }
    }
    return layers;
}

// The line between the worlds is solid except under the rifts; a ceiling on each side keeps the
// character on the screen.
void disableBoundsCollisions(eng::World& world) {
    constexpr int bounds = game::layers::kLevelBounds;
    if (auto* physics = world.system<eng::PhysicsSystem>())
        for (int layer = 0; layer < 32; ++layer)
            if (layer != bounds) physics->setLayerCollision(bounds, layer, false);
}

Object& floorPiece(eng::World& world, int segment, float from, float to, Object& parent) {
    return staticBox(world, "Floor" + std::to_string(segment), {(from + to) / 2, 0}, {to - from, 0.2f}, parent);
}

std::pair<Object*, Object*> ceilings(eng::World& world, const std::string& suffix, float from, float to, Object& parent) {
    Object& up = staticBox(world, "Ceiling" + suffix, {(from + to) / 2, kCeiling}, {to - from, 0.2f}, parent);
    Object& down = staticBox(world, "Mirrored Ceiling" + suffix, {(from + to) / 2, -kCeiling}, {to - from, 0.2f}, parent);
    return {&up, &down};
}

Object& rift(eng::World& world, size_t index, float x, Object& parent) {
    Object& rift = world.create("Rift" + std::to_string(index + 1), &parent);
    rift.setPosition({x, 0, 0});
    addSprite(rift, "sprites/world/rift.svg", {kRiftWidth, kRiftHeight}, 5);
    rift.tag = std::string(game::tags::kRift);
    triggerBox(rift, {kRiftWidth * 0.7f, kRiftHeight * 0.9f});
    return rift;
}

void buildBounds(eng::World& world, const LevelScenery& scenery) {
    disableBoundsCollisions(world);
    Object& parent = world.create("Level Bounds");
    const float end = scenery.levelEnd;
    float from = -40;
    int segment = 0;
    for (float rift : scenery.rifts) {
        const float to = rift - kRiftGap / 2;
        floorPiece(world, segment++, from, to, parent);
        from = rift + kRiftGap / 2;
    }
    floorPiece(world, segment, from, end, parent);
    ceilings(world, "", -40, end, parent);
}

void buildRifts(eng::World& world, const LevelScenery& scenery) {
    Object& rifts = world.create("Rifts");
    for (size_t i = 0; i < scenery.rifts.size(); ++i) rift(world, i, scenery.rifts[i], rifts);
}

// Enough cells to reach well past the right of the view from wherever the back one is carried off.
constexpr int kLoopCells = 4;

// The way of a fight with no end: a stretch of line and ceilings up to the first rift, then cells of
// a rift and the way to the next, which the loop carries ahead as the camera passes them.
void buildLoopingWay(eng::World& world, const LevelScenery& scenery, Object& camera) {
    disableBoundsCollisions(world);
    Object& bounds = world.create("Level Bounds");
    Object& rifts = world.create("Rifts");
    const float first = scenery.rifts.empty() ? scenery.riftEvery : scenery.rifts.front();
    const float every = scenery.riftEvery;
    floorPiece(world, 0, -40, first - kRiftGap / 2, bounds);
    ceilings(world, "", -40, first, bounds);
    auto& loop = rifts.add<game::RiftLoop>();
    loop.every = every;
    loop.camera = &camera;
    for (int i = 0; i < kLoopCells; ++i) {
        const float x = first + every * static_cast<float>(i);
        game::RiftLoop::Cell cell;
        cell.x = x;
        cell.parts.emplace_back(&rift(world, size_t(i), x, rifts));
        cell.parts.emplace_back(&floorPiece(world, i + 1, x + kRiftGap / 2, x + every - kRiftGap / 2, bounds));
        // A little longer than the cell, so that no seam opens between two ceilings.
        auto [up, down] = ceilings(world, " " + std::to_string(i + 1), x - 0.1f, x + every + 0.1f, bounds);
        cell.parts.emplace_back(up);
        cell.parts.emplace_back(down);
        loop.cells.push_back(std::move(cell));
    }
}

struct SpawnerPlaces {
    Object* root = nullptr;
    Object* up = nullptr;
    Object* down = nullptr;
    Object* upTwo = nullptr;
    Object* downTwo = nullptr;
    Object* middle = nullptr;
    Object* hand = nullptr;
    Object* bossContainer = nullptr;
};

// A stage's spawners of pooled enemies, each below the place of its world.
void addPoolSpawners(eng::World& world, Object& up, Object& down, const std::vector<PoolSpawner>& spawners) {
    int n = 0;
    for (const PoolSpawner& s : spawners) {
        Object& place = s.mirrored ? down : up;
        Object& o = world.create("Pool Spawner " + std::to_string(++n), &place);
        const Vec3 placeAt = place.localPosition();
        o.setLocalPosition({s.at.x - 4, s.at.y - placeAt.y, 0});
        auto& spawner = o.add<game::SimpleEnemySpawner>();
        spawner.respawnTime = s.respawnTime;
        spawner.EnemyRandomTag = s.streamTag;
        spawner.EnemyStaticTag = s.burstTag;
        spawner.spawnRandomEnemies = s.stream;
        spawner.spawnSimpleEnemies = s.bursts;
        spawner.DarkSide = s.mirrored;
    }
}

// The places ride with the camera, 7.4 units ahead of it; the enemies' places sit 4 units right of
// its centre, above and below the line, the pickups' between.
SpawnerPlaces buildSpawnerPlaces(eng::World& world, Object& cameraObject, const LevelContent& level) {
    SpawnerPlaces p;
    p.root = &world.create("Spawners");
    p.root->add<game::FollowCamerMovement>().CameraTarget = &cameraObject;
    auto place = [&](const char* name, float y) {
        Object& o = world.create(name, p.root);
        o.setLocalPosition({4 - kSpawnersAhead, y, 0});
        return &o;
    };
    // Both stages' places carry the names their enemies look them up by; only the stage's own are on.
    const std::string up(game::tags::kSpawnerUp), down(game::tags::kSpawnerDown);
    p.up = place(up.c_str(), 3.5f);
    p.down = place(down.c_str(), -3.5f);
    p.upTwo = place(up.c_str(), 3.5f);
    p.downTwo = place(down.c_str(), -3.5f);
    p.middle = place("Enemy Spawner (Middle)", 0.0f);
    p.hand = place("Enemy Spawner Hand", 0.0f);
    p.bossContainer = place("Boss Container", 0.0f);
    addEnemySpawner(*p.up, level.stages[0].up);
    addEnemySpawner(*p.down, level.stages[0].down);
    addEnemySpawner(*p.upTwo, level.stages[1].up);
    addEnemySpawner(*p.downTwo, level.stages[1].down);
    addPoolSpawners(world, *p.up, *p.down, level.stages[0].pooled);
    addPoolSpawners(world, *p.upTwo, *p.downTwo, level.stages[1].pooled);
    for (const std::string& tag : level.poolsRidingWithCamera) p.root->add<game::PoolCarrier>().tag = tag;
    addPickupSpawners(*p.root);
    return p;
}

// The stage being played, 1 or 2, or 0 outside the timed stages.
int timedStage(const LevelContent& level) {
    const game::GameStats* stats = game::GameStats::stats.get();
    const int stage = stats ? stats->LevelCount : 1;
    return stage >= 1 && stage <= static_cast<int>(level.stages.size()) ? stage : 0;
}

// The mage's hands and eyes keep their place on the screen while they follow the character's height,
// and so do the missiles the hands throw: their pools ride with the hand spawner's place.
void placeHandEyeSpawner(const SpawnerPlaces& places, const LevelContent& level) {
    const int stage = timedStage(level);
    if (stage == 0 || !level.stages[static_cast<size_t>(stage - 1)].handsAndEyes) return;
    auto& spawner = places.hand->add<game::HandEyeSpawner>();
    for (const std::string& tag : {spawner.HandEnemyTag, spawner.EyeEnemyTag, std::string(game::mage_eye_names::kMissleTag)})
        places.hand->add<game::PoolCarrier>().tag = tag;
}

// The standing enemies of the stage being played, riding with the spawner places or on their own
// movers; they are not the spawners' and stay when those are switched off.
void placeStandingEnemies(eng::World& world, Object& riding, const LevelContent& level) {
    const int stage = timedStage(level);
    if (stage == 0) return;
    for (const StandingEnemy& e : level.stages[stage - 1].standing) {
        if (!e.ridesWithCamera) {
            world.instantiate(prefabPath(e.name), e.at);
        } else if (Object* o = world.instantiate(prefabPath(e.name), {}, {}, &riding)) {
            o->setLocalPosition({e.at.x - kSpawnersAhead, e.at.y, e.at.z});
        }
    }
}

// The stage's name across the screen while the character flies in; GameManager takes it away. Its
// words come from the level language table, in the saved language.
Object& stageBanner(const LevelHud& hud, game::LanguageManagerGame& language, const std::string& bannerKey) {
    const game::GameStats* stats = game::GameStats::stats.get();
    eng::Text& label = eng::ui::makeLabel(*hud.root, "Stage Banner", "", eng::ui::Place::top({0, -200}, {1200, 110}), 72);
    label.bold = true;
    writeStageBanner(language, label, bannerKey, stats ? stats->LevelCount : 1);
    return label.gameObject();
}

// The tap casts on click; each side's beam control holds and ends its beam.
void wirePowerButtons(const LevelHud& hud, game::character& cha) {
    eng::Ref<game::character> chaRef(&cha);
    auto& light = hud.powerLight->add<game::Lightpower>();
    light.Cha = &cha;
    light.button = hud.lightButton;
    light.holdbutton = hud.lightHold;
    auto& dark = hud.powerDark->add<game::Darkpower>();
    dark.Cha = &cha;
    dark.button = hud.darkButton;
    dark.holdbutton = hud.darkHold;
    hud.lightButton->onClick.addListener([chaRef] {
        if (chaRef) chaRef->LightPower();
    });
    hud.darkButton->onClick.addListener([chaRef] {
        if (chaRef) chaRef->DarkPower();
    });
    for (bool side : {true, false}) {
        auto& beam = (side ? hud.powerLight : hud.powerDark)->add<game::BeamControl>();
        beam.Cha = &cha;
        beam.holdbutton = side ? hud.lightHold : hud.darkHold;
        beam.light = side;
    }
}

// The winged bunny, its two colliders, its look and its links to the HUD.
game::character& buildCharacter(eng::World& world, const LevelHud& hud, Object& startMarker, Object& endMarker) {
    Object& body = world.create(std::string(game::names::kCharacterName));
    body.tag = std::string(game::tags::kPlayer);
    body.layer = game::layers::kCharacter;
    body.setPosition({-12, 1, 0});
    auto& rb = body.add<eng::Rigidbody2D>();
    rb.fixedRotation = true;
    rb.gravityScale = 2;
    rb.linearDrag = 1;
    Object& solid = world.create("Body", &body);
    solid.layer = game::layers::kLevelBounds;
    solid.add<eng::CircleCollider2D>().radius = 0.35f;  // meets the floor line and the ceilings only
    triggerCircle(body, 0.34f);  // tighter than its picture: a shot must really touch it
    // Over every enemy, shot and attack of the stage (at most 16): nothing hides the bunny but what is
    // meant to be around it.
    addSprite(body, "sprites/character/flap_up.svg", {1.19f, 1.19f}, kCharacterOrder);
    body.add<eng::Animator>().graph = characterAnimationGraph();
    body.add<game::DamageTime>();
    auto& cha = body.add<game::character>();
    cha.CoinCounter = hud.coinCounter;
    cha.CrystalCounter = hud.crystalCounter;
    for (Object* heart : hud.hearts) cha.hearts.emplace_back(heart);
    cha.ButtonLight = hud.powerLight;
    cha.ButtonDark = hud.powerDark;
    cha.DeathScreen = hud.deathScreen;
    const CharacterEffects& effects = characterEffects();
    cha.DamageEffect = &effects.damage;
    cha.BlockEffect = &effects.block;
    cha.riftEffect = &effects.rift;
    cha.HealEffect = &effects.heal;
    cha.PoisonDamageeffect = &effects.poison;
    auto& flight = body.add<game::StartLevelCharacter>();
    flight.StartMarker = &startMarker;
    flight.endMarker = &endMarker;
    flight.speed = 0.4f;
    flight.Acceleration = 1;
    // After the character, which may start the run below the line: the skin follows its world.
    auto& skins = body.add<game::SkinSystem>();
    skins.Skins = characterSkins();
    skins.Cha = &cha;
    eng::Ref<game::character> chaRef(&cha);
    hud.holdArea->OnHoldDown.addListener([chaRef] {
        if (chaRef) chaRef->Float();
    });
    hud.holdArea->OnHoldUp.addListener([chaRef] {
        if (chaRef) chaRef->Fall();
    });
    wirePowerButtons(hud, cha);
    addCastingVisuals(world, cha);
    return cha;
}

// The hearts and the mana bars sit where the bunny flies at the top of its world: each turns
// see-through while the bunny is under it.
void makeWayForTheBunny(const LevelHud& hud, game::character& cha) {
    auto& way = hud.hud->add<game::HudMakesWay>();
    way.cha = &cha;
    auto clear = [&way](Object* piece) {
        if (piece) way.pieces.emplace_back(&piece->add<eng::CanvasGroup>());
    };
    for (Object* heart : hud.hearts) clear(heart);
    for (const char* name : {"Light Mana", "Dark Mana", "Mana Light Drop", "Mana Dark Drop", "Mana Light Charge",
                             "Mana Dark Charge"})
        clear(hud.manaBar ? hud.manaBar->findChild(name) : nullptr);
}

void wirePauseMenu(const LevelHud& hud, game::GameManager& manager) {
    eng::Ref<game::GameManager> managerRef(&manager);
    eng::Ref<Object> pauseMenu(hud.pauseMenu);
    hud.pauseButton->onClick.addListener([managerRef, pauseMenu] {
        if (!managerRef) return;
        managerRef->PauseButton();
        if (pauseMenu) pauseMenu->setActive(true);
    });
    hud.resumeButton->onClick.addListener([managerRef, pauseMenu] {
        if (!managerRef) return;
        managerRef->ResumeButton();
        if (pauseMenu) pauseMenu->setActive(false);
    });
    hud.musicSlider->onValueChanged.addListener([managerRef](float v) {
        if (managerRef) managerRef->SetMusicVolume(v);
    });
    hud.soundSlider->onValueChanged.addListener([managerRef](float v) {
        if (managerRef) managerRef->SetSoundVolume(v);
    });
    // Back pauses while playing and resumes while paused; the keys press the same buttons.
    eng::World& world = manager.world();
    auto& back = world.create("Back Navigation").add<eng::BackNavigation>();
    back.add(hud.pauseButton->gameObject(), hud.pauseButton);
    back.add(*hud.pauseMenu, hud.resumeButton, eng::BackNavigation::Layer::Window);
    back.add(*hud.deathScreen, nullptr, eng::BackNavigation::Layer::Window);  // fallen: only its own button
    auto& keys = world.create("HUD Keys").add<game::HudKeys>();
    keys.PowerLight = hud.powerLight->get<eng::RectTransform>();
    keys.PowerDark = hud.powerDark->get<eng::RectTransform>();
    keys.PauseButton = hud.pauseButton;
    keys.ResumeButton = hud.resumeButton;
    keys.PauseMenu = hud.pauseMenu;
    auto& sides = world.create("Power Button Sides").add<game::PowerButtonSides>();
    sides.PowerLight = keys.PowerLight;
    sides.PowerDark = keys.PowerDark;
}

// The ending's white over everything on the HUD's canvas; it lets touches through.
eng::CanvasGroup& fadeToWhite(const LevelHud& hud) {
    Object& white = eng::ui::makeGroup(*hud.root, "Fade To White").gameObject();
    auto& group = white.add<eng::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;
    eng::ui::makeImage(white, "White", "sprites/final_battle/white.svg", eng::ui::Place::fill());
    return group;
}

std::vector<const char*> sceneSounds(const LevelContent& level) {
    std::vector<const char*> sounds(std::begin(kCommonSounds), std::end(kCommonSounds));
    sounds.insert(sounds.end(), level.sounds.begin(), level.sounds.end());
    return sounds;
}

}  // namespace

std::vector<game::ObjectPooler::pool> levelPools(const eng::Templates& templates, const LevelContent& level) {
    std::vector<game::ObjectPooler::pool> pools = powerPools(templates);
    for (const PoolEntry& e : level.pools)
        if (e.stage == 0) pools.push_back(poolEntry(templates, e.tag, e.size));
    for (auto& p : pickupPools(templates)) pools.push_back(std::move(p));
    for (const PoolEntry& e : level.pools) {
        if (e.stage == 0) continue;
        game::ObjectPooler::pool p = poolEntry(templates, e.tag, e.size);
        p.allLevels = false;
        p.LevelID = e.stage;
        pools.push_back(std::move(p));
    }
    return pools;
}

// Creation order is start order, and three pairs depend on it:
//   the character before LevelLoaderGame: its start-up gives full hearts, then a resumed run's saved
//     hearts replace them;
//   GameManager before ObjectPooler: the stage and power filter runs before the pools are filled;
//   the HUD before UIManager and the character: their links are made here, at build time.
void buildLevel(eng::World& world, const LevelContent& level) {
    const LevelScenery& scenery = level.scenery;
    // --- camera rig: the rig eases between the worlds' views, the camera travels right ---
    Object& rig = world.create("Camera Rig");
    rig.setPosition({0, kViewHeight, 0});
    auto& views = rig.add<game::MoveCamera>();
    views.views = {Vec3{0, kViewHeight, 0}, Vec3{0, -kViewHeight, 0}};
    views.transitionSpeed = 4;
    Object& cameraObject = world.create("Main Camera", &rig);
    cameraObject.setLocalPosition({0, 0, kCameraZ});
    auto& camera = cameraObject.add<eng::Camera>();
    camera.orthographicSize = 5.0f;
    camera.background = scenery.sky;
    auto& scroller = cameraObject.add<game::backgroundLoop>();
    scroller.mainCamera = &camera;
    Object& background = world.create("Background");
    scroller.levels = buildScenery(world, background, scenery);
    scroller.choke = 0.05f;
    // No easing ahead: at the steady speed alone the camera keeps pace with the character's top speed.
    scroller.scrollSpeed = 0;
    Object& startMarker = world.create("Start Marker", &cameraObject);
    startMarker.setLocalPosition({-12, -1.5f, -kCameraZ});
    Object& endMarker = world.create("End Marker", &cameraObject);
    endMarker.setLocalPosition({-5, -0.5f, -kCameraZ});

    if (scenery.riftEvery > 0) {
        buildLoopingWay(world, scenery, cameraObject);
    } else {
        buildBounds(world, scenery);
        buildRifts(world, scenery);
    }
    const SpawnerPlaces places = buildSpawnerPlaces(world, cameraObject, level);
    placeStandingEnemies(world, *places.root, level);
    placeHandEyeSpawner(places, level);

    // --- the end house waits ahead of the camera ---
    Object& houseSpawner = world.create("House Spawner");
    houseSpawner.add<game::FollowCamerMovement>().CameraTarget = &cameraObject;
    world.create("Spawn Normal", &houseSpawner).setLocalPosition({0, 0.1f, 0});
    world.create("Spawn Mirrored", &houseSpawner).setLocalPosition({0, -2.68f, 0});  // turned over, door on the line
    auto& houses = houseSpawner.add<game::HouseSpawner>();
    houses.housePrefab = &endHouse();

    LevelHud hud = buildLevelHud(world);
    game::LanguageManagerGame& language = addLevelLanguage(world, hud);
    game::StageHint& hint = addFirstStageHint(hud);

    game::character& cha = buildCharacter(world, hud, startMarker, endMarker);
    hint.cha = &cha;
    hint.view = &views;
    makeWayForTheBunny(hud, cha);
    Object& body = cha.gameObject();
    views.Cha = &cha;
    houses.cha = &cha;

    // --- the stage: GameManager before ObjectPooler ---
    auto& manager = world.create("GameManager").add<game::GameManager>();
    manager.spawnerUp = places.up;
    manager.SpawnerDown = places.down;
    manager.spawnerUpTwo = places.upTwo;
    manager.spawnerDownTwo = places.downTwo;
    manager.SpawnerMiddle = places.middle;
    manager.BossContainer = places.bossContainer;
    manager.bossName = level.bossName;
    manager.ProgressBar = hud.progressBar;
    manager.PowerRarity = hud.powerRarity;
    manager.cha = &cha;
    manager.ThePauseButton = hud.pauseButton;
    manager.StartAnimationUi = &stageBanner(hud, language, level.bannerKey);
    manager.MusicSlider = hud.musicSlider;
    manager.SoundSlider = hud.soundSlider;
    wirePauseMenu(hud, manager);

    auto& pooler = world.create("ObjectPooler").add<game::ObjectPooler>();
    pooler.pools = levelPools(world.templates(), level);

    if (level.buildFight) {
        manager.FinalBoss = true;
        // One fight: the second stage's places, the middle and the hand spawner stay out of it, so the
        // fight's enemies find the spawners that sent them.
        for (Object* unused : {places.upTwo, places.downTwo, places.middle, places.hand}) unused->setActive(false);
        level.buildFight(world, {.camera = &cameraObject, .spawnerUp = places.up, .spawnerDown = places.down,
                                 .fadeToWhite = &fadeToWhite(hud)});
    }

    auto& loader = world.create("LevelLoader").add<game::LevelLoaderGame>();
    loader.loadingScreen = hud.loadingScreen;
    loader.LoadingSlider = hud.loadingSlider;
    loader.EndLevelAnimation = hud.endLevelAnimation;
    loader.EnemySpawner1 = places.up;
    loader.EnemySpawner2 = places.down;
    loader.EnemySpawner3 = places.upTwo;
    loader.EnemySpawner4 = places.downTwo;
    loader.EnemySpawnerHand = places.hand;
    loader.Background = &background;
    loader.EndlessHosue = &houses;
    loader.cha = &cha;
    loader.character = &body;
    loader.transitiontime = 1.0f;
    loader.TimerSlider = hud.timer;
    loader.backgroundLoopScript = &scroller;
    eng::Ref<game::LevelLoaderGame> loaderRef(&loader);
    hud.pauseMainMenuButton->onClick.addListener([loaderRef] {
        if (loaderRef) loaderRef->backtoMainMenuPauseButton();
    });
    // The death screen's way back passes through the reward offers' component, which starts the ad layer
    // in every scene that holds it and goes straight to the main menu: nothing is loaded or shown.
    auto& ads = world.create("AdManager").add<game::AdManager>();
    ads.levelLoaderGame = &loader;
    eng::Ref<game::AdManager> adsRef(&ads);
    hud.deathMainMenuButton->onClick.addListener([adsRef] {
        if (adsRef) adsRef->BackToMainMenuIntersticial();
    });

    buildSceneAudio(world, level.music, sceneSounds(level));

    auto& mana = hud.manaBar->add<game::ManaHandle>();
    mana.LightManaBar = hud.lightMana;
    mana.DarkManaBar = hud.darkMana;
    mana.Cha = &cha;
    // A bar refills in about six seconds of the other world: a world's visit pays for a volley.
    mana.DarkManaRegen = mana.LightManaRegen = 5;
    cha.mana = &mana;
    addCharacterLinks(cha, cameraObject, hud, mana);
    // The character may fly through every heart out at once, and each heal rides along with it: the
    // copies and the room for them are made now, once all its own children are there.
    world.prewarm(characterEffects().heal, kHeartsOutAtOnce);
    body.reserveChildren(body.childCount() + kHeartsOutAtOnce);

    auto& ui = hud.root->add<game::UIManager>();
    ui.ManaTearLight = hud.lightDrop;
    ui.ManaTearDark = hud.darkDrop;
    ui.hudCanvasGroup = hud.hudGroup;
    ui.SilenecedCanvas = hud.silenced;
    ui.Chain1 = hud.chain1;
    ui.Chain2 = hud.chain2;
    ui.PosionDropUI = hud.poisonDrop;
    ui.Cha = &cha;
    cha.MyUIManager = &ui;
}

}  // namespace content
