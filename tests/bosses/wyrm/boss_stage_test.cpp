// The Wyrm in the Library's boss stage: created by the stage controller, and the store 5 s of real
// time after its death.

#include "content/levels/library/library_level.hpp"
#include "engine/animation/animation_system.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"
#include "state/state_fixture.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct WyrmStage : statetest::StateFixture {
    game::GameStats* stats = nullptr;

    void SetUp() override {
        StateFixture::SetUp();
        stats = &createState();
        world->emplaceSystem<eng::AudioSystem>(eng::AudioSystem::Output::Silent);
        world->emplaceSystem<eng::PhysicsSystem>();
        world->emplaceSystem<eng::AnimationSystem>();
        world->scenes().add(content::kLibraryBuildIndex, std::string(content::kLibrarySceneName),
                            content::buildLibraryLevel);
        world->scenes().add(8, "Store", [](eng::World&) {});
        world->random().setSeed(9);
        world->frame(kFrame);
        stats->LevelIndicator = 1;
        stats->LevelCount = 3;
        ASSERT_TRUE(world->scenes().loadNow(content::kLibrarySceneName));
        world->frame(kFrame);
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) world->frame(kFrame);
    }
};

}  // namespace

TEST_F(WyrmStage, TheBossStageCreatesTheWyrmWithItsPools) {
    auto* wyrm = world->findComponent<game::BossWyrm>();
    ASSERT_NE(wyrm, nullptr);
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
    wyrm->gameObject().get<game::EnemyHealth>()->health = 0;
    world->frame(kFrame);
    EXPECT_TRUE(stats->bossDead);
    seconds(4.8);
    EXPECT_FALSE(log.contains("loading Store"));
    seconds(0.4);
    EXPECT_TRUE(log.contains("loading Store"));
    EXPECT_EQ(world->findComponent<game::BossWyrm>(true), nullptr);  // its death clip removed it
}
