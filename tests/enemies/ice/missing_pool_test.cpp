// A Frozen Room scene that lacks one of the pools its creatures and the Yeti hand out from: the hand-out
// finds nothing, says so in the log, and only that step is skipped; the rest of what the creature or the
// Yeti was doing goes on as with the pool there.

#include "enemies/ice/ice_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/common/names.hpp"
#include "game/bosses/yeti/yeti.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/ice/ice_bat.hpp"
#include "game/enemies/ice/ice_golem.hpp"
#include "game/enemies/ice/snake_warning.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

namespace {

class WithoutAPool;

struct MissingPool {
    const char* tag;
    void (WithoutAPool::*play)();  // does what hands out from that pool, and checks what must still happen
};

class WithoutAPool : public icetest::IceFixture, public testing::WithParamInterface<MissingPool> {
public:
    void SetUp() override {
        poolLeftOut = GetParam().tag;
        IceFixture::SetUp();
    }

    // Both kinds of creature that leave a heal when struck dead.
    void killABatAndAGolem() {
        eng::Object& group = world->create("Group");
        eng::Object* batRoot = world->instantiate("Prefabs/IceBat", {6, 3, 0}, {}, &group);
        ASSERT_NE(batRoot, nullptr);
        frames(1);
        auto* bat = batRoot->getInChildren<game::IceBat>(true);
        ASSERT_TRUE(runUntil([&] { return bat->spawned; }, 4));
        eng::Ref<eng::Object> batGone = batRoot;
        bat->health->Strike(9);
        ASSERT_TRUE(runUntil([&] { return !batGone; }, 2));
        EXPECT_TRUE(eng::Ref<eng::Object>(&group));
        EXPECT_FLOAT_EQ(stats->monstersKilled, 1);

        eng::Object& golemRoot = spawn("IceGolem", {6, 3, 0});
        auto* golem = golemRoot.getInChildren<game::IceGolem>(true);
        ASSERT_TRUE(runUntil([&] { return golem->spawned; }, 3));
        eng::Ref<eng::Object> golemGone = golem->gameObject().parent();
        golem->health->Strike(100);
        ASSERT_TRUE(runUntil([&] { return !golemGone; }, 3));
        EXPECT_FLOAT_EQ(stats->monstersKilled, 2);
        EXPECT_EQ(activeWithTag("Heart"), 0u);
    }

    void letAWarningRunOut() {
        eng::Object* sign = pooler->SpawnFromPool("SnakeWarning", {10, 2, 0}, {});
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(playsDuring("SnakeWarning", 2.1), 10);
        EXPECT_FALSE(sign->activeSelf());  // back in its pool, ready for the next lane
    }

    void letTheYetiPunch() {
        game::Yeti& yeti = spawnYeti();
        const float full = yeti.health->health;
        yeti.punchTime = 0;
        frames(1);
        EXPECT_FLOAT_EQ(yeti.health->health, full - 5);
        EXPECT_GE(yeti.punchTime, 5 - 0.05f);
        EXPECT_LE(yeti.punchTime, 7);
    }

    void letTheYetiThrow() {
        game::Yeti& yeti = spawnYeti();
        const float full = yeti.health->health;
        yeti.attackTime = 0;
        ASSERT_TRUE(runUntil([&] { return yeti.health->health < full; }, 3));  // its lance clip's event
        EXPECT_FLOAT_EQ(yeti.health->health, full - 5);
        EXPECT_GE(yeti.attackTime, 2 - 0.05f);
        EXPECT_LE(yeti.attackTime, 3);
        EXPECT_FALSE(yeti.attack);
        EXPECT_TRUE(yeti.anim->getBool(game::boss_names::kHasAttackedOnce));
    }

private:
    game::Yeti& spawnYeti() {
        stats->LevelCount = 3;
        eng::Object& container = world->create("Boss Container");
        eng::Object* root = world->instantiate("Prefabs/Yeti", {}, {}, &container);
        EXPECT_NE(root, nullptr);
        auto* yeti = root->getInChildren<game::Yeti>(true);
        frames(1);
        yeti->attackTime = yeti->punchTime = yeti->batTime = 1000;  // each case starts the clock it means
        return *yeti;
    }
};

}  // namespace

TEST_P(WithoutAPool, OnlyTheHandOutIsSkippedAndTheRestGoesOn) {
    testing_support::LogCapture log;
    (this->*GetParam().play)();
    EXPECT_TRUE(log.containsSubstring("pool With Tag: " + std::string(GetParam().tag) + " doesn't exist"));
}

INSTANTIATE_TEST_SUITE_P(FrozenRoom, WithoutAPool,
                         testing::Values(MissingPool{"Heal", &WithoutAPool::killABatAndAGolem},
                                         MissingPool{"Snake", &WithoutAPool::letAWarningRunOut},
                                         MissingPool{"IcePunch", &WithoutAPool::letTheYetiPunch},
                                         MissingPool{"IceLanceYeti", &WithoutAPool::letTheYetiThrow}),
                         [](const testing::TestParamInfo<MissingPool>& info) { return std::string(info.param.tag); });
