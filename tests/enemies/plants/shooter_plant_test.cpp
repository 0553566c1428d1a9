/*
 * Spawns shooter plants in a fixture world and follows them from arrival to removal: turning
 * towards the character, shooting, wearing out, being killed. Tests advance the world by frames or
 * until a condition holds, then read the plant, the seeds taken from the pool, the recorded
 * animation events and the shared stats. Seeds and heals come from the fixture's pooler, so one
 * case empties its pools to show that the attack cycle does not depend on them. Plants are held by
 * a Ref that turns false on destruction, which is how the tests notice a removal.
 */
#include "content/common/template_kit.hpp"
#include "enemies/plants/plant_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/plants/peashooter.hpp"
#include "game/enemies/plants/shooter_plant.hpp"
#include "game/enemies/common/shot_contacts.hpp"
#include "game/spawning/enemy_spawner.hpp"

#include <gtest/gtest.h>

using planttest::PlantFixture;
using planttest::turnGap;
using planttest::turnOf;

namespace {

class ShooterPlants : public PlantFixture {
protected:
    size_t hearts() { return activeWithTag("Heart"); }
    // A pooled copy is a holder and its first child is the seed that flies, so the child is
    // returned. Null means no copy is active.
    eng::Object* firstSeedOut() {
        for (eng::Object* c : pooler->copies("Poison"))
            if (c->activeSelf()) return c->child(0);
        return nullptr;
    }
};

// No seeds and no heals to hand out: the plant must carry on without them.
class ShooterPlantsWithoutPools : public ShooterPlants {
protected:
    std::vector<game::ObjectPooler::pool> pools() override { return {}; }
};

}  // namespace

TEST_F(ShooterPlants, APlantNeverHitDiesAfterItsThirdAttackWithoutAKillOrAHeal) {
    for (const char* name : {"ShooterPlant", "ShooterPlant (Down)"}) {
        SCOPED_TRACE(name);
        const float y = std::string(name).find("Down") != std::string::npos ? -3.0f : 3.0f;
        eng::Object& plant = spawn(name, {6, y, 0});
        EXPECT_FLOAT_EQ(plant.get<game::EnemyHealth>()->maxHealth, 30);
        // These records are read after the plant has been destroyed, so they must not be part of
        // it.
        std::vector<double>& wear = recordEvent(plant, "Attack");
        std::vector<double>& death = recordEvent(plant, "Despawned");
        eng::Ref<eng::Object> alive = &plant;
        EXPECT_TRUE(runUntil([&] { return !alive; }, 24));
        ASSERT_EQ(wear.size(), 3u);
        ASSERT_EQ(death.size(), 1u);
        // The death has to follow the third Attack event almost at once, which ties it to that
        // attack and not to some separate timer.
        EXPECT_LT(death[0] - wear[2], 0.1);
        EXPECT_EQ(hearts(), 0u);
        EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
        // Seeds may still be flying when their plant dies. They are put away so that the next
        // plant starts with none out.
        for (eng::Object* c : pooler->copies("Poison")) c->setActive(false);
    }
}

TEST_F(ShooterPlants, APlantTurnsItsMouthToTheCharacterEveryFrameWhileItsBarStaysLevel) {
    eng::Object& plant = spawn("ShooterPlant", {6, 3, 0});
    eng::Object* bar = plant.findChild("Canvas");
    ASSERT_NE(bar, nullptr);
    // Seen from the plant at (6, 3) these lie far left, up left, down left, straight below and to
    // the right, so the turn is tested behind the plant as well.
    const eng::Vec3 places[] = {{-30, 3, 0}, {-4, 8, 0}, {-4, -6, 0}, {6, -5, 0}, {12, 3, 0}};
    for (eng::Vec3 at : places) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        player->setPosition(at);
        frames(1);
        // The turn is half a turn past the shot angle. It is compared through turnGap because one
        // direction can be written as numbers that differ by whole turns, such as 0 and 360.
        const float expected = 180 + game::shots::angleTo(plant.position(), at);
        EXPECT_LT(turnGap(turnOf(plant), expected), 0.01f);
        EXPECT_LT(turnGap(turnOf(*bar), 0), 0.01f);
        EXPECT_NEAR(bar->position().x, plant.position().x, 1e-4);  // over the plant, not swung round
        EXPECT_GT(bar->position().y, plant.position().y);
    }
}

TEST_F(ShooterPlants, ASeedLeavesTheMouthAimedAtWhereTheCharacterWasAndTellsWhoShotIt) {
    player->setPosition({-8, 7, 0});
    eng::Object& plant = spawn("ShooterPlant", {6, 3, 0});
    ASSERT_TRUE(runUntil([&] { return firstSeedOut() != nullptr; }, 9));
    eng::Object* seed = firstSeedOut();
    const eng::Object* mouth = plant.findChild("ShootingPoint");
    ASSERT_NE(mouth, nullptr);
    // A seed covers 13 units a second, so in the frame it is noticed it may be at most one step of
    // 13 / 60, about 0.217 units, from the mouth.
    EXPECT_LT((seed->position() - mouth->position()).length(), 13.0f / 60 + 1e-3f);
    EXPECT_EQ(seed->get<game::peashooter>()->sourceTransform.get(), &plant);
    EXPECT_TRUE(playing("PlantShoot"));
    // The character moves away: the seed keeps to the line it was shot along.
    const eng::Vec3 from = seed->position();
    const eng::Vec3 aim = eng::Vec3{-8, 7, 0} - from;
    player->setPosition({-8, -7, 0});
    seconds(1);
    const eng::Vec3 flown = seed->position() - from;
    EXPECT_NEAR(flown.length(), 13, 0.3);
    // This is the cross product of the path flown and the aim. Divided by the aim's length it
    // gives the sideways drift, so the tolerance allows 0.01 units off the line.
    EXPECT_NEAR(flown.x * aim.y - flown.y * aim.x, 0, 0.01 * aim.length());
}

namespace {

struct RemovalCase {
    float y;
    float upCount, downCount;  // the group spawners' counts after the removal (both start at 2)
};

}  // namespace

TEST_F(ShooterPlants, AKilledPlantReportsToTheSpawnerOfItsHalfAndOnTheLineToNoneYetIsRemovedWithItsHeal) {
    world->beginBuild();
    eng::Object& up = world->create("Enemy Spawner (Up)");
    content::addEnemySpawner(up, {});
    eng::Object& down = world->create("Enemy Spawner (Down)");
    content::addEnemySpawner(down, {});
    world->endBuild();
    frames(1);
    auto* upSpawner = up.get<game::EnemySpawner>();
    auto* downSpawner = down.get<game::EnemySpawner>();
    // Height alone picks the spawner: at 3 the upper count falls from 2 to 1, at -3 the lower one
    // does, and at 0 both stay at 2.
    const RemovalCase cases[] = {{3, 1, 2}, {-3, 2, 1}, {0, 2, 2}};
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.y);
        upSpawner->SetEnemyCount(2);
        downSpawner->SetEnemyCount(2);
        // Heals from earlier rounds may still be out, so the check is for one more than before.
        const size_t healsBefore = hearts();
        eng::Object& plant = spawn("ShooterPlant", {6, c.y, 0});
        eng::Ref<eng::Object> alive = &plant;
        // The strike waits until the plant has finished spawning.
        ASSERT_TRUE(runUntil([&] { return plant.get<game::ShooterPlant>()->spawned; }, 3));
        plant.get<game::EnemyHealth>()->Strike(100);
        EXPECT_TRUE(runUntil([&] { return !alive; }, 2));
        EXPECT_FLOAT_EQ(upSpawner->enemyCount, c.upCount);
        EXPECT_FLOAT_EQ(downSpawner->enemyCount, c.downCount);
        EXPECT_EQ(hearts(), healsBefore + 1);
    }
    // The plant on the line counts as a kill too, although neither spawner heard of it.
    EXPECT_FLOAT_EQ(stats->monstersKilled, 3);
}

TEST_F(ShooterPlantsWithoutPools, APlantWithNoSeedsOrHealsToHandOutStillAttacksWearsOutAndIsRemoved) {
    eng::Object& plant = spawn("ShooterPlant", {6, 3, 0});
    std::vector<double>& shots = recordEvent(plant, "Peashooter");
    std::vector<double>& wear = recordEvent(plant, "Attack");
    plant.get<game::EnemyHealth>()->Strike(1);  // in its hit window at the end: a heal is due
    eng::Ref<eng::Object> alive = &plant;
    EXPECT_TRUE(runUntil([&] { return !alive; }, 24));
    // Three Peashooter events show that the shooting moment is still reached each time, even with
    // no seed to take. The point of health lost at the start does not shorten the usual three
    // attacks.
    EXPECT_EQ(shots.size(), 3u);
    EXPECT_EQ(wear.size(), 3u);
}
