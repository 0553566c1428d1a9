/*
 * Lets spawners run for simulated seconds and checks what they hand out, when and where. The pools
 * are filled with copies that write their tag and the game time into a shared log at each
 * hand-out, so tests read rhythm and counts from the log and positions from the objects in the
 * world. The log pointer is set before the pools are built and cleared before the base fixture
 * tears down. The last test needs no pool and counts the objects built from a template instead.
 */
#include "enemies/common/enemy_fixture.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/plants/sharp_leaf_proyectile.hpp"
#include "game/enemies/plants/carnovorous_plant_spawner.hpp"
#include "game/spawning/hand_eye_spawner.hpp"
#include "game/spawning/mage_hand_spawner.hpp"
#include "game/core/pooled_object.hpp"
#include "game/spawning/simple_enemy_spawner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using enemytest::EnemyFixture;

namespace {

// Every hand-out of every pool lands here, with the game time it came at.
struct HandOut {
    std::string tag;
    double at;
};
// Points at the running test's log; while it is null, hand-outs go unrecorded.
std::vector<HandOut>* gLog = nullptr;

// The pool's spawn callback writes the entry, so reused copies are logged as well as fresh ones.
// The tag comes from the template and tells the pools apart.
struct Logger : eng::Cloneable<Logger>, game::IPooledObject {
    void OnObjectSpawn() override {
        if (gLog) gLog->push_back({gameObject().tag, time().time()});
    }
};

// Builds one template per tag and keeps it for the whole program. Nodes of a std::map do not move,
// so references returned earlier stay valid as tags are added. The lambda captures the tag by
// value because it outlives this call.
const eng::Template& loggedTemplate(const std::string& tag) {
    static std::map<std::string, eng::Template> made;
    auto [it, fresh] = made.try_emplace(tag);
    if (fresh)
        it->second = eng::Template{tag, [tag](eng::Object& root) {
                                       root.tag = tag;
                                       root.add<Logger>();
                                       // Only the leaf test reads this component; every tag gets
                                       // it so that one template shape serves all pools.
                                       root.add<game::SharpLeafProyectile>();
                                   }};
    return it->second;
}

class PoolSpawners : public EnemyFixture {
protected:
    std::vector<HandOut> log;

    void SetUp() override {
        EnemyFixture::SetUp();
        gLog = &log;
        std::vector<game::ObjectPooler::pool> pools;
        // Forty copies cover the thirty spawns of the stream test without reuse. The hand and eye
        // test makes 101 hand-outs and so has to count in the log, not in the world.
        for (const char* tag : {"Stream", "Burst", "GyratoryPlant", "BitePlant", "ClockworkBombs", "MageHand",
                                "MageEye", "SharpLeaf"})
            pools.push_back(poolOf(tag, loggedTemplate(tag), 40));
        makePool(std::move(pools));
    }
    void TearDown() override {
        // Cleared first, so a hand-out during the base tear-down would not be logged.
        gLog = nullptr;
        EnemyFixture::TearDown();
    }
    // Makes a spawner with the stream and the bursts switched separately and a tag for each, so
    // the log shows which one delivered. It stands at y = 3, the height that the offset checks
    // subtract.
    game::SimpleEnemySpawner& simple(bool stream, bool bursts, bool darkSide = false) {
        world->beginBuild();
        eng::Object& o = world->create("Simple Spawner");
        o.setPosition({20, 3, 0});
        auto& s = o.add<game::SimpleEnemySpawner>();
        s.EnemyRandomTag = "Stream";
        s.EnemyStaticTag = "Burst";
        s.spawnRandomEnemies = stream;
        s.spawnSimpleEnemies = bursts;
        s.DarkSide = darkSide;
        world->endBuild();
        return s;
    }
    std::vector<eng::Object*> out(const std::string& tag) const { return world->findAllWithTag(tag); }
    size_t count(const std::string& tag) const {
        size_t n = 0;
        for (const HandOut& h : log) n += h.tag == tag;
        return n;
    }
};

}  // namespace

TEST_F(PoolSpawners, TheStreamComesEveryRespawnTimeAtWholeUnitOffsetsFromMinus8To7) {
    simple(true, false);
    // Thirty spawns one second apart; the extra 0.05 s lets the thirtieth fall a few frames late.
    seconds(30.05);
    EXPECT_EQ(count("Stream"), 30u);
    EXPECT_EQ(count("Burst"), 0u);
    for (eng::Object* e : out("Stream")) {
        const float offset = e->position().y - 3;
        EXPECT_GE(offset, -8);
        EXPECT_LE(offset, 7);
        EXPECT_NEAR(offset, std::round(offset), 1e-4);
        EXPECT_NEAR(e->eulerAngles().z, 0, 1e-3);
    }
}

TEST_F(PoolSpawners, BurstsOfThreeCome1Point3SecondsApartAfterAFourOrFiveSecondWait) {
    simple(false, true);
    seconds(40);
    std::vector<double> times;
    for (const HandOut& h : log) times.push_back(h.at);
    ASSERT_GE(times.size(), 9u);
    // Steps through whole bursts; a last one cut off by the end of the run is left out. The
    // slowest cycle is 5 + 1.3 + 1.3 = 7.6 s, so 40 s hold at least five.
    for (size_t burst = 0; burst + 2 < times.size(); burst += 3) {
        SCOPED_TRACE(burst);
        // The wait counts from the last enemy of the burst before, or from the start for the
        // first. A burst at 4, 5.3 and 6.6 s is followed by one at 10.6 or 11.6 s.
        const double before = burst == 0 ? 0 : times[burst - 1];
        const double wait = times[burst] - before;
        EXPECT_TRUE(std::abs(wait - 4) < 0.05 || std::abs(wait - 5) < 0.05) << wait;
        EXPECT_NEAR(times[burst + 1] - times[burst], 1.3, 0.05);
        EXPECT_NEAR(times[burst + 2] - times[burst + 1], 1.3, 0.05);
    }
    for (eng::Object* e : out("Burst")) EXPECT_NEAR(e->position().y, 3, 1e-4);
}

TEST_F(PoolSpawners, OnlyBurstEnemiesOfTheMirroredWorldAreTurnedOver) {
    simple(true, true, true);
    // The first burst begins after 5 s at the latest, so it is out by now.
    seconds(8);
    ASSERT_FALSE(out("Burst").empty());
    for (eng::Object* e : out("Burst")) EXPECT_NEAR(e->eulerAngles().z, 180, 1e-3);
    for (eng::Object* e : out("Stream")) EXPECT_NEAR(e->eulerAngles().z, 0, 1e-3);
}

TEST_F(PoolSpawners, LevelsFourAndFiveBringTheirOwnEnemiesAndTheBossStageNone) {
    struct Case {
        int level, stage;
        std::map<std::string, size_t> atLeast;  // tag: hand-outs within 12 s; 0 means none
    };
    const Case cases[] = {
        {1, 1, {{"Stream", 10}, {"Burst", 3}}},
        {4, 2, {{"GyratoryPlant", 10}, {"BitePlant", 3}, {"Stream", 0}, {"Burst", 0}}},
        {5, 1, {{"ClockworkBombs", 10}, {"Burst", 0}}},
        {1, 3, {{"Stream", 0}, {"Burst", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stage " << c.stage);
        // Each round counts its own hand-outs only.
        log.clear();
        // Level and stage are set before the spawner is made, so it starts with them in place.
        stats->LevelIndicator = c.level;
        stats->LevelCount = c.stage;
        game::SimpleEnemySpawner& s = simple(true, true);
        eng::Object& o = s.gameObject();
        seconds(12);
        // In the third stage the spawner switches its own object off.
        EXPECT_EQ(o.activeSelf(), c.stage != 3);
        for (const auto& [tag, n] : c.atLeast) {
            if (n == 0) {
                EXPECT_EQ(count(tag), 0u) << tag;
            } else {
                EXPECT_GE(count(tag), n) << tag;
            }
        }
        world->destroy(o);
        frames(1);
    }
}

TEST_F(PoolSpawners, ASwitchedOffSpawnerStaysQuietEvenWhenSwitchedOnAgain) {
    game::SimpleEnemySpawner& s = simple(true, true);
    // Long enough for the stream and for the first burst to have begun.
    seconds(6);
    const size_t before = log.size();
    ASSERT_GT(before, 0u);
    s.gameObject().setActive(false);  // the stage controller at the stage's end
    seconds(10);
    s.gameObject().setActive(true);
    seconds(10);
    EXPECT_EQ(log.size(), before);
}

TEST_F(PoolSpawners, HandsAndEyesComeOneAtATimeAndStopWithTheEndHouse) {
    world->beginBuild();
    auto& spawner = world->create("Hand Spawner").add<game::HandEyeSpawner>();
    world->endBuild();
    // The first wait is 4 s: nothing at 3.95 s, one at 4.05 s.
    seconds(3.95);
    EXPECT_TRUE(log.empty());
    seconds(0.1);
    ASSERT_EQ(log.size(), 1u);
    seconds(10);
    EXPECT_EQ(log.size(), 1u);  // the next waits for the call that the last one has gone
    for (int i = 0; i < 100; ++i) {
        // Each call starts one new wait of 3 to 6 s, and the 6.05 s below outlast the longest, so
        // every round adds exactly one hand-out.
        spawner.StartEnemyTimer();
        EXPECT_GE(spawner.SpawnTime, 3);
        EXPECT_LE(spawner.SpawnTime, 6);
        seconds(6.05);
    }
    const size_t eyes = count("MageEye");
    EXPECT_EQ(count("MageHand") + eyes, 101u);
    // One in four should be an eye; the tolerance accepts 16 to 35 of the 101.
    EXPECT_NEAR(static_cast<double>(eyes) / 101, 0.25, 0.1);
    // The house appears while this wait is running, and the wait then ends with no hand-out.
    spawner.StartEnemyTimer();
    stats->spawnHouse = true;
    seconds(7);
    EXPECT_EQ(log.size(), 101u);
}

TEST_F(PoolSpawners, APlantBurstThrowsLeavesUntilMoreThanItsTimerHasPassed) {
    struct Case {
        float respawnTime;
        size_t leaves;  // the fourth comes just after 4 s (no fifth) or just before (a fifth follows)
    };
    world->beginBuild();
    eng::Object& plant = world->create("Plant");
    eng::Object& o = world->create("Leaf Spawner");
    o.setPosition({15, 1, 0});
    auto& spawner = o.add<game::CarnovorousPlantSpawner>();
    spawner.sourceTransform = &plant;
    world->endBuild();
    frames(1);
    // At 1.01 s the fourth leaf comes at 4.04 s and ends the burst; at 0.95 s it comes at 3.8 s,
    // so a fifth follows at 4.75 s.
    for (const Case& c : {Case{1.01f, 4}, Case{0.95f, 5}}) {
        SCOPED_TRACE(c.respawnTime);
        log.clear();
        spawner.respawnTime = c.respawnTime;
        const double start = world->clock().time();
        spawner.StartSpawning();
        seconds(10);
        ASSERT_EQ(log.size(), c.leaves);
        for (size_t i = 0; i < log.size(); ++i) EXPECT_NEAR(log[i].at - start, (i + 1) * c.respawnTime, 0.05);
    }
    for (eng::Object* leaf : out("SharpLeaf")) {
        EXPECT_EQ(leaf->get<game::SharpLeafProyectile>()->sourceTransform.get(), &plant);
        const float offset = leaf->position().y - 1;
        EXPECT_NEAR(offset, std::round(offset), 1e-4);
    }
}

TEST_F(PoolSpawners, AMageHandComesFromItsTemplateOneAtATimeOnTheCharactersSide) {
    static int made = 0;
    made = 0;
    world->templates().add("Prefabs/MageHand", {"MageHand", [](eng::Object&) { ++made; }});
    world->beginBuild();
    eng::Object& o = world->create("Mage Hand Spawner");
    o.setPosition({10, 0, 0});
    auto& spawner = o.add<game::MageHandSpawner>();
    world->endBuild();
    seconds(6.05);
    EXPECT_EQ(made, 1);
    EXPECT_NEAR(o.position().y, 5.48f, 1e-4);  // no character: the normal world
    seconds(10);
    EXPECT_EQ(made, 1);
    // Reports the hand gone, which lets the next wait begin; the ten seconds before it brought
    // none.
    spawner.OneDown();
    seconds(6.05);
    EXPECT_EQ(made, 2);
}
