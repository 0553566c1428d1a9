/*
 * Builds the small level that the stage tests run in and gives them ways to move it forward and
 * look at the result. SetUp prepares the world, its systems and the two empty scenes; startStage
 * then writes the run into the stats, creates the objects, wires them to the loader and runs the
 * first frame. The helpers after that advance frames or read back the save file, the active scene
 * and the house.
 */
#include "flow/stage_fixture.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/flow/game_manager.hpp"
#include "game/state/save_json.hpp"

namespace flowtest {

namespace {

const eng::Template kHouse{"House", [](eng::Object& root) {
                               root.tag = "House";
                               root.add<eng::SpriteRenderer>().sprite = "sprites/world/house.svg";
                           }};

// Stands in for the hand-and-eye spawner: a sequence that would spawn for ever.
class EndlessSpawning : public eng::Component {
public:
    int spawned = 0;
    void onStart() override { startSequence(Spawn()); }

private:
    eng::Sequence Spawn() {
        for (;;) {
            // The wait hands control back to the world in each round; without it the endless loop
            // would never return from the frame.
            co_await eng::WaitSeconds{0.5f};
            ++spawned;
        }
    }
};

}  // namespace

void StageFixture::SetUp() {
    // The base set-up has to come first, since the lines below already use the world.
    StateFixture::SetUp();
    stats = &createState();
    world->emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent);
    world->emplaceSystem<eng::PhysicsSystem>();
    world->scenes().add(8, "Store", [](eng::World&) {});
    world->scenes().add(1, "Main Menu", [](eng::World&) {});
    world->frame(kFrame);
}

void StageFixture::startStage(int level, int stage, const std::function<void(game::GameStats&)>& run) {
    // The level and stage are written before `run` is called, so a test can still override them,
    // and all of it is in place before any level object exists.
    stats->LevelIndicator = level;
    stats->LevelCount = stage;
    // The default is an empty function, and calling that would throw.
    if (run) run(*stats);

    world->beginBuild();
    // The character first: its start-up gives it full hearts before the stage hands it saved ones.
    eng::Object& body = world->create("Character");
    body.tag = "Player";
    body.layer = 8;
    body.add<eng::Rigidbody2D>().gravityScale = 0;
    body.add<eng::CircleCollider2D>().isTrigger = true;
    body.add<eng::SpriteRenderer>();
    cha = &body.add<game::character>();

    timer = &world->create("Timer").add<eng::Slider>();
    // Bare objects are enough here, because the tests only look at whether the spawners are
    // active.
    for (int i = 0; i < 4; ++i) spawners[i] = &world->create("Enemy Spawner " + std::to_string(i + 1));
    handSpawner = &world->create("Hand Spawner");
    handSpawner->add<EndlessSpawning>();

    eng::Object& houseRoot = world->create("House Spawner");
    houseRoot.setPosition({50, 0, 0});
    world->create("spawn1", &houseRoot).setLocalPosition({4, 1.5f, 0});
    world->create("spawn2", &houseRoot).setLocalPosition({4, -1.5f, 0});
    houseSpawner = &houseRoot.add<game::HouseSpawner>();
    houseSpawner->housePrefab = &kHouse;

    // Read here only, so setting finalBoss after startStage has no effect on the level.
    if (finalBoss) world->create("GameManager").add<game::GameManager>().FinalBoss = true;
    loader = &world->create("LevelLoader").add<game::LevelLoaderGame>();
    loader->TimerSlider = timer;
    loader->EnemySpawner1 = spawners[0];
    loader->EnemySpawner2 = spawners[1];
    loader->EnemySpawner3 = spawners[2];
    loader->EnemySpawner4 = spawners[3];
    loader->EnemySpawnerHand = handSpawner;
    loader->EndlessHosue = houseSpawner;
    loader->character = &body;
    loader->transitiontime = 0.5f;
    // The loader's fields are filled in before the build ends, so it is fully wired when the first
    // frame runs.
    world->endBuild();
    frames(1);
}

void StageFixture::frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(kFrame);
}

void StageFixture::runUntilCountdown(float t, int limit) {
    // Stops on the first frame at or past t, so the clock overshoots by less than a frame. If the
    // clock stands still, the loop gives up silently at the limit, and the caller's own checks
    // have to notice.
    for (int i = 0; i < limit && loader && loader->levelcountdown < t; ++i) world->frame(kFrame);
}

std::optional<game::SaveRecord> StageFixture::savedFile() {
    // The file is read and parsed again on every call. The result is empty when no record could be
    // read, so test it before using it.
    return game::readSaveJson(readFile("player.text")).record;
}

// True once the store scene is active, which comes later than the "loading Store" log message.
bool StageFixture::storeRequested() const { return world->scenes().isActive("Store"); }

eng::Object* StageFixture::house() const { return world->findWithTag("House"); }

}  // namespace flowtest
