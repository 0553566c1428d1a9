// The Wyrm in the Library's boss stage: created by the stage controller, and the store 5 s of real
// time after its death.

#include "engine/core/world.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

namespace {

struct WyrmStage : testing_support::LevelWorld {
    game::GameStats* stats = nullptr;

    void SetUp() override {
        LevelWorld::SetUp();
        // A fixed seed makes the Wyrm's random draws the same in each run.
        world->random().setSeed(9);
        stats = &state();
        openLevel(1, 3);
    }
    // Adding 0.5 before the cast rounds to the nearest frame count. A plain cast would cut
    // 287.9999 down to 287 and lose a frame.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
};

}  // namespace

TEST_F(WyrmStage, TheBossStageCreatesTheWyrmWithItsPools) {
    auto* wyrm = world->findComponent<game::BossWyrm>();
    ASSERT_NE(wyrm, nullptr);
    // The component sits two levels below the container, with the root of the Wyrm's prefab
    // between them.
    EXPECT_EQ(wyrm->gameObject().parent()->parent(), world->findByPath("Spawners/Boss Container"));
    auto* pooler = world->findComponent<game::ObjectPooler>();
    ASSERT_NE(pooler, nullptr);
    EXPECT_EQ(pooler->copies("BossFireBall").size(), 12u);
    EXPECT_EQ(pooler->copies("BossElectricBall").size(), 6u);
    EXPECT_FALSE(stats->bossDead);
}

TEST_F(WyrmStage, TheStoreLoadsFiveSecondsAfterTheWyrmDies) {
    auto* wyrm = world->findComponent<game::BossWyrm>();
    ASSERT_NE(wyrm, nullptr);
    seconds(3);
    testing_support::LogCapture log;
    // Health is written directly, and the single frame after it is enough for the death to be
    // noticed.
    wyrm->gameObject().get<game::EnemyHealth>()->health = 0;
    world->frame(kFrame);
    EXPECT_TRUE(stats->bossDead);
    // The two waits bracket the delay: nothing is loaded at 4.8 s, and the store is at 5.2 s.
    seconds(4.8);
    EXPECT_FALSE(log.contains("loading Store"));
    seconds(0.4);
    EXPECT_TRUE(log.contains("loading Store"));
    EXPECT_EQ(world->findComponent<game::BossWyrm>(true), nullptr);  // its death clip removed it
}
