#include "content/levels/library/library_level.hpp"

#include "content/common/level_hud.hpp"
#include "content/common/level_language.hpp"
#include "content/scenes/scene_change_screens.hpp"
#include "content/common/character_animation.hpp"
#include "content/common/character_casting_visuals.hpp"
#include "content/common/character_effects.hpp"
#include "content/levels/library/library_enemies.hpp"
#include "content/common/pickups.hpp"
#include "content/levels/library/library_pools.hpp"
#include "content/common/player_projectiles.hpp"
#include "content/levels/library/wyrm_pools.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/layers.hpp"
#include "game/core/stages.hpp"
#include "game/core/tags.hpp"
#include "game/state/game_stats.hpp"
#include "game/core/audio_manager.hpp"
#include "game/flow/background_loop.hpp"
#include "game/flow/camera_rigs.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/house_animator.hpp"
#include "game/flow/house_spawner.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/flow/start_level_character.hpp"
#include "game/player/ui_manager.hpp"
#include "game/player/character.hpp"
#include "game/player/damage_time.hpp"
#include "game/player/darkpower.hpp"
#include "game/player/hold_button.hpp"
#include "game/player/lightpower.hpp"
#include "game/player/mana_handle.hpp"
#include "game/player/names.hpp"
#include "game/core/object_pooler.hpp"

#include <array>
#include <string>
#include <vector>

namespace content {

namespace {

using eng::Color;
using eng::Object;
using eng::Vec3;

// --- the two worlds at a glance: candle-lit warm above the line, moonlit cold below it ---
const Color kWarm{1.0f, 0.86f, 0.66f, 1};
const Color kCold{0.52f, 0.7f, 1.0f, 1};

// 1 world unit is 108 reference pixels: a 1920 x 1080 layer picture is 17.8 x 10 units.
constexpr eng::Vec2 kLayerSize{1920.0f / 108.0f, 1080.0f / 108.0f};
constexpr float kCameraZ = -10;
constexpr float kViewHeight = 2.0f;   // the rig's y in the normal world; the mirrored view is its mirror
constexpr float kCeiling = 6.4f;      // how far from the line the character may rise
constexpr float kRiftWidth = 1.63f, kRiftHeight = 3.26f;
// The opening in the floor line under each rift: wider than the rift reaches, so a character the rift
// takes is already over the opening and nobody slips through it without touching the rift.
constexpr float kRiftGap = 3.2f;
constexpr float kLevelEnd = 2200;     // past the longest stage at the camera's speed

// Where the rifts stand along the way (x); the first comes once the start flight is over.
constexpr std::array<float, 14> kRifts{70, 150, 240, 320, 410, 500, 600, 690, 790, 880, 980, 1080, 1190, 1300};

struct Layer {
    const char* name;
    const char* sprite;
    float z;  // behind the camera's plane: the farther, the more it travels with the camera
    int order;
};
constexpr Layer kLayers[] = {{"Far Bookshelves", "sprites/library/far_bookshelves.svg", 40, -30},
                             {"Middle Arches", "sprites/library/middle_arches.svg", 20, -20},
                             {"Near Candles", "sprites/library/near_candles.svg", 8, -10}};

// The Library's named sounds; the music loops in the music group.
constexpr const char* kSoundNames[] = {
    "RiftPass", "BunnyHit", "Coin", "HeartHeal", "EndOfLevelSound", "TransitionSound", "UIClick",
    "MagicMissle", "RadishMissle", "MagicDefence", "LaserStartSFX", "LaserLoopSFX", "ChargeSFX", "SparkSFX",
    "BookSpawn", "BookDeSpawn", "FireExplotion", "IceShatter", "MageShieldBreak"};

Object& spriteObject(eng::World& world, const std::string& name, const std::string& sprite, eng::Vec2 size,
                     Vec3 at, Object* parent = nullptr) {
    Object& o = world.create(name, parent);
    o.setPosition(at);
    auto& s = o.add<eng::SpriteRenderer>();
    s.sprite = sprite;
    s.size = size;
    return o;
}

void staticBox(eng::World& world, const std::string& name, eng::Vec2 centre, eng::Vec2 size, Object& parent) {
    Object& o = world.create(name, &parent);
    o.layer = game::layers::kLevelBounds;
    o.setPosition({centre.x, centre.y, 0});
    o.add<eng::Rigidbody2D>().bodyType = eng::BodyType::Static;
    o.add<eng::BoxCollider2D>().size = size;
}

// Three parallax layers per world. The mirrored set is the same picture turned over below the line.
std::vector<eng::Ref<Object>> buildScenery(eng::World& world, Object& background) {
    std::vector<eng::Ref<Object>> layers;
    for (bool mirrored : {false, true}) {
        for (const Layer& l : kLayers) {
            Object& o = spriteObject(world, std::string(l.name) + (mirrored ? " (Mirrored)" : ""), l.sprite,
                                     kLayerSize, {0, 0, l.z}, &background);
            auto& s = *o.get<eng::SpriteRenderer>();
            s.pivot = mirrored ? eng::Vec2{0.5f, 1} : eng::Vec2{0.5f, 0};  // the floor edge on the line
            s.flipY = mirrored;
            s.color = mirrored ? kCold : kWarm;
            s.sortingLayer = eng::sorting::kBackground;
            s.sortingOrder = l.order;
            layers.emplace_back(&o);
        }
    }
    return layers;
}

// The line between the worlds is solid except under the rifts; a ceiling on each side keeps the
// character on the screen.
void buildBounds(eng::World& world) {
    if (auto* physics = world.system<eng::PhysicsSystem>())
        for (int layer = 0; layer < 32; ++layer)
            if (layer != game::layers::kLevelBounds) physics->setLayerCollision(game::layers::kLevelBounds, layer, false);
    Object& bounds = world.create("Level Bounds");
    float from = -40;
    int segment = 0;
    for (float rift : kRifts) {
        const float to = rift - kRiftGap / 2;
        staticBox(world, "Floor" + std::to_string(segment++), {(from + to) / 2, 0}, {to - from, 0.2f}, bounds);
        from = rift + kRiftGap / 2;
    }
    staticBox(world, "Floor" + std::to_string(segment), {(from + kLevelEnd) / 2, 0}, {kLevelEnd - from, 0.2f}, bounds);
    staticBox(world, "Ceiling", {kLevelEnd / 2 - 20, kCeiling}, {kLevelEnd + 40, 0.2f}, bounds);
    staticBox(world, "Mirrored Ceiling", {kLevelEnd / 2 - 20, -kCeiling}, {kLevelEnd + 40, 0.2f}, bounds);
}

void buildRifts(eng::World& world) {
    Object& rifts = world.create("Rifts");
    for (size_t i = 0; i < kRifts.size(); ++i) {
        Object& rift = spriteObject(world, "Rift" + std::to_string(i + 1), "sprites/world/rift.svg",
                                    {kRiftWidth, kRiftHeight}, {kRifts[i], 0, 0}, &rifts);
        rift.tag = std::string(game::tags::kRift);
        rift.get<eng::SpriteRenderer>()->sortingOrder = 5;
        auto& box = rift.add<eng::BoxCollider2D>();
        box.size = {kRiftWidth * 0.7f, kRiftHeight * 0.9f};
        box.isTrigger = true;
    }
}

// The end house glows softly at its door, and when the character flies in it swells and is gone.
std::shared_ptr<const eng::AnimationGraph> makeHouseGraph() {
    auto glow = eng::ClipBuilder("House Glow", 1.6f)
                    .loop()
                    .color({{0, Color{1, 1, 1, 1}}, {0.8f, Color{1, 0.93f, 0.78f, 1}}, {1.6f, Color{1, 1, 1, 1}}})
                    .build();
    auto explode = eng::ClipBuilder("House Explode", 0.6f)
                       .scale({{0, Vec3{1, 1, 1}}, {0.25f, Vec3{1.25f, 1.25f, 1}}, {0.6f, Vec3{0, 0, 1}}})
                       .alpha({{0, 1}, {0.35f, 1}, {0.6f, 0}})
                       .build();
    return eng::GraphBuilder()
        .trigger("Explode")
        .state("Idle", glow)
        .state("Explode", explode)
        .transition("Idle", "Explode")
        .when("Explode")
        .build();
}

const std::shared_ptr<const eng::AnimationGraph>& houseGraph() {
    static const std::shared_ptr<const eng::AnimationGraph> graph = makeHouseGraph();
    return graph;
}

const eng::Template kHouse{"House", [](Object& root) {
                               root.tag = std::string(game::tags::kHouse);
                               auto& s = root.add<eng::SpriteRenderer>();
                               s.sprite = "sprites/world/house.svg";
                               s.size = {3, 3};
                               s.pivot = {0.5f, 0.07f};  // the door step
                               s.sortingOrder = 20;
                               auto& door = root.add<eng::BoxCollider2D>();
                               // The whole height of the house: turned over in the mirrored world, it still
                               // meets a character flying low on either side of the line.
                               door.size = {1.2f, 3.0f};
                               door.offset = {0, 1.3f};
                               door.isTrigger = true;
                               root.add<eng::Animator>().graph = houseGraph();
                               root.add<game::HouseAnimator>();
                           }};

// The powers' pools, the books' shots and the pickups in every stage, the Wyrm's shots in its stage.
void fillPools(game::ObjectPooler& pooler, eng::World& world) {
    content::addPowerPools(pooler, world);
    for (auto& p : content::libraryEnemyAndPickupPools(world.templates())) pooler.pools.push_back(std::move(p));
    addWyrmPools(pooler, world);
}


// The stage's name across the screen while the character flies in; GameManager takes it away.
Object& stageBanner(const LevelHud& hud) {
    const game::GameStats* stats = game::GameStats::stats.get();
    const int stage = stats ? stats->LevelCount : 1;
    const std::string line = game::stages::isBossStage(stage) ? "The Library - the Wyrm awaits" : "The Library - Stage " + std::to_string(stage);
    eng::Text& label = eng::ui::makeLabel(*hud.root, "Stage Banner", line, eng::ui::Place::top({0, -200}, {1200, 110}), 72);
    label.bold = true;
    return label.gameObject();
}

// The tap casts on click, the beam casts every frame held and their stop every frame not held.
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
    hud.lightHold->OnHoldDown.addListener([chaRef] {
        if (chaRef) chaRef->LightPowerHold();
    });
    // Released, a control stops only a beam of its own side: with a laser on both sides the idle control
    // would otherwise end the held beam every frame, and the bars would refill under it.
    hud.lightHold->OnHoldUp.addListener([chaRef] {
        if (chaRef && chaRef->HoldPower && chaRef->isUsinglaserLight) chaRef->LightPowerHoldStop();
    });
    hud.darkHold->OnHoldDown.addListener([chaRef] {
        if (chaRef) chaRef->DarkPowerHold();
    });
    hud.darkHold->OnHoldUp.addListener([chaRef] {
        if (chaRef && chaRef->HoldPower && !chaRef->isUsinglaserLight) chaRef->DarkPowerHoldStop();
    });
}

}  // namespace

// Creation order is start order, and three pairs depend on it:
//   the character before LevelLoaderGame: its start-up gives full hearts, then a resumed run's saved
//     hearts replace them;
//   GameManager before ObjectPooler: the stage and power filter runs before the pools are filled;
//   the HUD before UIManager and the character: their links are made here, at build time.
void buildLibraryLevel(eng::World& world) {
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
    camera.background = Color::hex("#1b1533");
    auto& scroller = cameraObject.add<game::backgroundLoop>();
    scroller.mainCamera = &camera;
    Object& background = world.create("Background");
    scroller.levels = buildScenery(world, background);
    scroller.choke = 0.05f;
    // No easing ahead: at the steady speed alone the camera keeps pace with the character's top speed.
    scroller.scrollSpeed = 0;
    Object& startMarker = world.create("Start Marker", &cameraObject);
    startMarker.setLocalPosition({-12, -1.5f, -kCameraZ});
    Object& endMarker = world.create("End Marker", &cameraObject);
    endMarker.setLocalPosition({-5, -0.5f, -kCameraZ});

    buildBounds(world);
    buildRifts(world);

    // --- spawner places ride with the camera: books above and below the line, pickups between ---
    content::registerLibraryEnemyAndPickupTemplates(world.templates());
    Object& spawnPlaces = world.create("Spawners");
    spawnPlaces.add<game::FollowCamerMovement>().CameraTarget = &cameraObject;
    // The places follow 7.4 units ahead of the camera; the enemies' places sit 4 units right of its centre.
    auto spawner = [&](const char* name, float y) {
        Object& o = world.create(name, &spawnPlaces);
        o.setLocalPosition({4 - 7.4f, y, 0});
        return &o;
    };
    Object* up = spawner("Enemy Spawner (Up)", 3.5f);
    Object* down = spawner("Enemy Spawner (Down)", -3.5f);
    Object* upTwo = spawner("Enemy Spawner Two (Up)", 3.5f);
    Object* downTwo = spawner("Enemy Spawner Two (Down)", -3.5f);
    Object* middle = spawner("Enemy Spawner (Middle)", 0.0f);
    Object* hand = spawner("Enemy Spawner Hand", 0.0f);
    Object* bossContainer = spawner("Boss Container", 0.0f);
    content::addLibraryEnemySpawner(*up, 1, false);
    content::addLibraryEnemySpawner(*down, 1, true);
    content::addLibraryEnemySpawner(*upTwo, 2, false);
    content::addLibraryEnemySpawner(*downTwo, 2, true);
    content::addLibraryPickupSpawners(spawnPlaces);

    // --- the end house waits ahead of the camera ---
    Object& houseSpawner = world.create("House Spawner");
    houseSpawner.add<game::FollowCamerMovement>().CameraTarget = &cameraObject;
    world.create("Spawn Normal", &houseSpawner).setLocalPosition({0, 0.1f, 0});
    world.create("Spawn Mirrored", &houseSpawner).setLocalPosition({0, -2.68f, 0});  // turned over, door on the line
    auto& houses = houseSpawner.add<game::HouseSpawner>();
    houses.housePrefab = &kHouse;

    LevelHud hud = buildLevelHud(world);
    addLevelLanguage(world, hud);

    // --- the character ---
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
    auto& reach = body.add<eng::CircleCollider2D>();
    reach.radius = 0.45f;
    reach.isTrigger = true;
    auto& look = body.add<eng::SpriteRenderer>();
    look.sprite = "sprites/character/flap_up.svg";
    look.size = {1.19f, 1.19f};
    look.sortingOrder = 10;
    body.add<eng::Animator>().graph = content::characterAnimationGraph();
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
    eng::Ref<game::character> chaRef(&cha);
    hud.holdArea->OnHoldDown.addListener([chaRef] {
        if (chaRef) chaRef->Float();
    });
    hud.holdArea->OnHoldUp.addListener([chaRef] {
        if (chaRef) chaRef->Fall();
    });
    wirePowerButtons(hud, cha);
    addCastingVisuals(world, cha);
    // The character may fly through every heart out at once, and each heal rides along with it: the
    // copies and the room for them are made now.
    world.prewarm(effects.heal, kLibraryHeartsOutAtOnce);
    body.reserveChildren(body.childCount() + kLibraryHeartsOutAtOnce);
    views.Cha = &cha;
    houses.cha = &cha;

    // --- the stage: GameManager before ObjectPooler ---
    auto& manager = world.create("GameManager").add<game::GameManager>();
    manager.spawnerUp = up;
    manager.SpawnerDown = down;
    manager.spawnerUpTwo = upTwo;
    manager.spawnerDownTwo = downTwo;
    manager.SpawnerMiddle = middle;
    manager.BossContainer = bossContainer;
    manager.bossName = "Wyrm";
    manager.ProgressBar = hud.progressBar;
    manager.PowerRarity = hud.powerRarity;
    manager.cha = &cha;
    manager.ThePauseButton = hud.pauseButton;
    manager.StartAnimationUi = &stageBanner(hud);
    manager.MusicSlider = hud.musicSlider;
    manager.SoundSlider = hud.soundSlider;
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

    auto& pooler = world.create("ObjectPooler").add<game::ObjectPooler>();
    fillPools(pooler, world);

    auto& loader = world.create("LevelLoader").add<game::LevelLoaderGame>();
    loader.loadingScreen = hud.loadingScreen;
    loader.LoadingSlider = hud.loadingSlider;
    loader.EndLevelAnimation = hud.endLevelAnimation;
    loader.EnemySpawner1 = up;
    loader.EnemySpawner2 = down;
    loader.EnemySpawner3 = upTwo;
    loader.EnemySpawner4 = downTwo;
    loader.EnemySpawnerHand = hand;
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
    hud.deathMainMenuButton->onClick.addListener([loaderRef] {
        if (loaderRef) loaderRef->backToMainMenu();
    });

    buildSceneAudio(world, std::string(game::AudioManager::kMusic), kSoundNames);

    auto& mana = hud.manaBar->add<game::ManaHandle>();
    mana.LightManaBar = hud.lightMana;
    mana.DarkManaBar = hud.darkMana;
    mana.Cha = &cha;
    cha.mana = &mana;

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
