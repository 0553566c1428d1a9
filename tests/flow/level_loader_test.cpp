/*
 * Runs a LevelLoader through a stage of fixed length and checks when the enemy spawners stop and
 * when the house appears. start() writes the stage and the portal boost into the state before it
 * builds the scene, since the loader's countdown depends on them from its first frame. The tests
 * then advance either to a countdown value or by a number of seconds, and look for objects tagged
 * "House".
 */
#include "game/flow/level_loader.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/flow/house_spawner.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

const eng::Template kHouse{"House", [](eng::Object& root) { root.tag = "House"; }};

struct FixedTimeStage : statetest::StateFixture {
    game::GameStats* stats = nullptr;
    game::LevelLoader* loader = nullptr;
    eng::Object* spawners[3] = {};

    void start(int stage, bool portalBoost) {
        stats = &createState();
        stats->LevelCount = stage;
        stats->PortalBoost = portalBoost;
        world->beginBuild();
        eng::Object& houses = world->create("House Spawner");
        world->create("spawn1", &houses);
        world->create("spawn2", &houses);
        auto& spawner = houses.add<game::HouseSpawner>();
        spawner.housePrefab = &kHouse;
        for (int i = 0; i < 3; ++i) spawners[i] = &world->create("Spawner " + std::to_string(i));
        loader = &world->create("LevelLoader").add<game::LevelLoader>();
        loader->levelTime = 100;
        loader->EndlessHosue = &spawner;
        loader->EnemySpawner1 = spawners[0];
        loader->EnemySpawner2 = spawners[1];
        loader->EnemySpawnerHand = spawners[2];
        loader->TimerSlider = &world->create("Timer").add<eng::Slider>();
        loader->TimerSlider->setMaxValue(100);
        world->endBuild();
        world->frame(kFrame);
    }
    // Runs frames until the countdown reaches t and may pass it by up to one frame. The countdown
    // has to be advancing, since nothing else ends the loop.
    void untilCountdown(float t) {
        while (loader->levelcountdown < t) world->frame(kFrame);
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world->frame(kFrame);
    }
};

}  // namespace

TEST_F(FixedTimeStage, SpawnersStopAtNinetySecondsAndTheHouseComesOneRealSecondAfterTheTime) {
    start(1, false);
    // The first frame already adds its own length, which is why the countdown is not 0 here.
    EXPECT_NEAR(loader->levelcountdown, kFrame, 1e-4);
    untilCountdown(89.9f);
    for (eng::Object* s : spawners) EXPECT_TRUE(s->activeSelf());
    untilCountdown(90.0f);
    for (eng::Object* s : spawners) EXPECT_FALSE(s->activeSelf());
    untilCountdown(100.0f);
    world->clock().timeScale = 0;  // the wait is in real time
    // 0.9 s and then 0.2 s bracket the one-second wait: no house at 0.9, a house by 1.1, all with
    // game time stopped.
    seconds(0.9);
    EXPECT_EQ(world->findWithTag("House"), nullptr);
    seconds(0.2);
    EXPECT_NE(world->findWithTag("House"), nullptr);
    EXPECT_TRUE(stats->spawnHouse);
    world->clock().timeScale = 1;
    // The countdown stays past its end, so three more seconds would reveal a house spawned again
    // on a later frame.
    seconds(3);
    EXPECT_EQ(world->findAllWithTag("House").size(), 1u);  // once per stage
}

TEST_F(FixedTimeStage, PortalBoostStartsAtFiftyAndTheBossStageWaitsForTheBoss) {
    start(3, true);
    EXPECT_NEAR(loader->levelcountdown, 50 + kFrame, 1e-3);
    untilCountdown(101);
    // The countdown is over a second past the stage's 100 and another 1.5 s go by, enough for a
    // house on stage 1; on stage 3 the time alone brings none.
    seconds(1.5);
    EXPECT_EQ(world->findWithTag("House"), nullptr);
    stats->bossDead = true;
    // From the boss's death the wait is three seconds: nothing at 2.9, the house by 3.1.
    seconds(2.9);
    EXPECT_EQ(world->findWithTag("House"), nullptr);
    seconds(0.2);
    EXPECT_NE(world->findWithTag("House"), nullptr);
}
