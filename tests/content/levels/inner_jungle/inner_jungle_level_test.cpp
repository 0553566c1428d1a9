// The Inner Jungle as the game builds it: the pooled plants its stream and burst spawners send in each
// timed stage, and the carnivorous plant's stage from its real pools to the store after its death.

#include "engine/core/world.hpp"
#include "game/bosses/carnivorous_plant/boss_plant.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/plants/gyratory_plant.hpp"
#include "game/spawning/simple_enemy_spawner.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using testing_support::LevelWorld;

namespace {

class InnerJungle : public LevelWorld {
protected:
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    std::vector<game::SimpleEnemySpawner*> spawners(bool activeOnly) {
        std::vector<game::SimpleEnemySpawner*> found;
        for (auto* s : world->findComponents<game::SimpleEnemySpawner>(true))
            if (!activeOnly || s->gameObject().activeInHierarchy()) found.push_back(s);
        return found;
    }
    // How far a pooled plant is turned about the screen's axis, in [0, 360).
    static float turnOf(const eng::Object& o) {
        const float z = std::fmod(o.eulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }
};

struct StageCase {
    int stage;
    int streams, burstsUp, burstsDown;
};

}  // namespace

// Both stages hang their biting rows from the line below it only: above it the carrots would fell them
// and make the line safe for a player who keeps casting.
TEST_F(InnerJungle, EachTimedStageSendsGyratoryPlantsInAStreamAndBitingPlantsInBursts) {
    for (const StageCase& c : {StageCase{1, 1, 0, 1}, StageCase{2, 1, 0, 1}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        openLevel(4, c.stage);
        frames(2);
        int streams = 0, up = 0, down = 0;
        for (game::SimpleEnemySpawner* s : spawners(true)) {
            if (s->spawnRandomEnemies) {
                ++streams;
                EXPECT_EQ(s->EnemyRandomTag, "GyratoryPlant");
            }
            if (s->spawnSimpleEnemies) {
                EXPECT_EQ(s->EnemyStaticTag, "BitePlant");
                (s->DarkSide ? down : up) += 1;
                // Rooted on the line: on it from above, hanging from it below.
                EXPECT_EQ(s->gameObject().position().y > 0, !s->DarkSide);
            }
        }
        EXPECT_EQ(streams, c.streams);
        EXPECT_EQ(up, c.burstsUp);
        EXPECT_EQ(down, c.burstsDown);
        // The other stage's spawners wait switched off with their places.
        EXPECT_GT(spawners(false).size(), spawners(true).size());
    }
}

TEST_F(InnerJungle, ABitingPlantOfTheMirroredWorldComesUpsideDownAndTheStreamsPlantsUpright) {
    openLevel(4, 1);
    bool sawHanging = false, sawDrifting = false;
    run(12, [&] {
        for (eng::Object* o : game::ObjectPooler::Instance->copies("BitePlant")) {
            if (!o->activeSelf()) continue;
            const float turn = turnOf(*o);
            if (o->position().y < 0) {
                EXPECT_NEAR(turn, 180, 0.5f);
                sawHanging = true;
            } else {
                EXPECT_NEAR(std::min(turn, 360 - turn), 0, 0.5f);
            }
        }
        for (eng::Object* o : game::ObjectPooler::Instance->copies("GyratoryPlant"))
            if (o->activeSelf()) {
                const float turn = turnOf(*o);
                EXPECT_NEAR(std::min(turn, 360 - turn), 0, 0.5f);
                sawDrifting = true;
            }
        return sawHanging && sawDrifting;
    });
    EXPECT_TRUE(sawHanging && sawDrifting);
}

TEST_F(InnerJungle, TheBossStageRaisesTheCarnivorousPlantAndOpensTheStoreFiveSecondsAfterItWilts) {
    openLevel(4, 3);
    auto* plant = world->findComponent<game::BossPlant>();
    ASSERT_NE(plant, nullptr);
    EXPECT_TRUE(spawners(true).empty()) << "no plant streams into the boss's stage";
    auto* pooler = game::ObjectPooler::Instance.get();
    ASSERT_NE(pooler, nullptr);
    EXPECT_EQ(pooler->copies("SharpLeaf").size(), 12u);
    EXPECT_FALSE(state().bossDead);
    seconds(3);
    testing_support::LogCapture log;
    plant->health->health = 0;
    frames(1);
    EXPECT_TRUE(state().bossDead);
    seconds(4.8);
    EXPECT_FALSE(log.contains("loading Store"));
    seconds(0.4);
    EXPECT_TRUE(log.contains("loading Store"));
    EXPECT_NE(world->findComponent<game::BossPlant>(true), nullptr) << "it wilts where it stood";
}
