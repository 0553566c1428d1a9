// What the slime and the clockwork rabbit share with every enemy of the common life cycle, and where
// they part from it: their own wear ends them, the rabbit counts a kill in each frame of its death,
// and each leaves its heart its own way.
#include "enemies/clockwork/steampunk_fixture.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/spawning/enemy_spawner.hpp"

#include <gtest/gtest.h>

using steampunktest::SteampunkFixture;

namespace {

struct Family {
    const char* name;
    float fullHealth;
    bool countsEveryDeathFrame;
    const char* heartTag;  // what its heart is: the pool's "Heal" or a "HeartHeal" made from its template
};

const Family kFamilies[] = {{"Slime", 6, false, "Heal"}, {"ClockworkRabbit", 60, true, "HeartHeal"}};

class LifeCycle : public SteampunkFixture {
protected:
    size_t hearts() { return activeWithTag("Heart"); }
    // The hearts that are the pool's, out now.
    size_t pooledHeartsOut() { return out("Heal"); }
    // Takes every heart away: the pool's go back to it, the made ones are destroyed.
    void clearHearts() {
        for (eng::Object* h : world->findAllWithTag("Heart")) {
            if (h->name.find("HeartHeal") != std::string::npos)
                world->destroy(*h);
            else
                h->setActive(false);
        }
        frames(1);
    }
};

}  // namespace

TEST_F(LifeCycle, NeverHitItDiesOfItsOwnWearAfterItsThirdAttack) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        stats->monstersKilled = 0;
        eng::Object& enemy = spawn(f.name, {6, 3, 0});
        EXPECT_FLOAT_EQ(enemy.get<game::EnemyHealth>()->maxHealth, f.fullHealth);
        std::vector<double>& wear = recordEvent(enemy, "Attack");
        std::vector<double>& over = recordEvent(enemy, "Over");
        int deathFrames = 0;
        eng::Ref<eng::Object> alive = &enemy;
        EXPECT_TRUE(runUntil([&] {
            if (alive && alive->get<game::EnemyHealth>()->health <= 0) ++deathFrames;
            return !alive;
        }, 20));
        EXPECT_EQ(wear.size(), 3u);
        EXPECT_EQ(over.size(), 1u);
        EXPECT_EQ(hearts(), 0u);  // never struck: no heart
        // Kept as the game has always counted it: the rabbit's death adds a kill in each of its frames.
        if (f.countsEveryDeathFrame) {
            EXPECT_GT(deathFrames, 20);
            EXPECT_NEAR(stats->monstersKilled, deathFrames, 2);
        } else {
            EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
        }
    }
}

TEST_F(LifeCycle, KilledInItsHitWindowItLeavesItsHeartWhereItStood) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        eng::Object& enemy = spawn(f.name, {6, 2.5f, 0});
        seconds(2.5);  // it has shown itself
        const eng::Vec3 at = enemy.position();
        enemy.get<game::EnemyHealth>()->Strike(100);
        eng::Ref<eng::Object> alive = &enemy;
        ASSERT_TRUE(runUntil([&] { return !alive; }, 5));
        frames(1);
        std::vector<eng::Object*> heartsOut = world->findAllWithTag("Heart");
        ASSERT_EQ(heartsOut.size(), 1u);
        EXPECT_LT((heartsOut[0]->position() - at).length(), 0.2f);
        EXPECT_NE(heartsOut[0]->name.find(f.heartTag), std::string::npos) << heartsOut[0]->name;
        EXPECT_EQ(pooledHeartsOut(), std::string_view(f.heartTag) == "Heal" ? 1u : 0u);
        clearHearts();
    }
}

TEST_F(LifeCycle, ItTellsTheSpawnerOfItsHalfAndOnTheLineItIsStillRemovedWithItsHeart) {
    struct Case {
        float y;
        float upCount, downCount;  // after one enemy at that height is removed
    };
    const Case cases[] = {{2.0f, -1, 0}, {-2.0f, 0, -1}, {0.0f, 0, 0}};
    for (const Family& f : kFamilies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << f.name << " at " << c.y);
            spawnerUp->enemyCount = 0;
            spawnerDown->enemyCount = 0;
            eng::Object& enemy = spawn(f.name, {6, c.y, 0});
            seconds(2.5);
            enemy.get<game::EnemyHealth>()->Strike(100);
            eng::Ref<eng::Object> alive = &enemy;
            ASSERT_TRUE(runUntil([&] { return !alive; }, 5));
            frames(1);
            EXPECT_FLOAT_EQ(spawnerUp->enemyCount, c.upCount);
            EXPECT_FLOAT_EQ(spawnerDown->enemyCount, c.downCount);
            EXPECT_EQ(hearts(), 1u);
            clearHearts();
        }
    }
}
