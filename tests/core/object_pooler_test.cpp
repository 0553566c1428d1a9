/*
 * Exercises the pool that makes copies of templates ahead of time and hands them out by tag. A
 * test lists its pools, the stage filter decides which of them apply, and the first frame fills
 * those; only then can SpawnFromPool place a copy and notify its pooled components. Copies go out
 * in a fixed rotation, so an active one is taken over when its turn comes round again. Counting
 * components and timed fuses show how often a copy was notified and what remains of its earlier
 * use.
 */
#include "game/core/object_pooler.hpp"

#include "engine/core/world.hpp"
#include "game/core/pooled_object.hpp"
#include "support/allocation_counter.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

using namespace eng;
using game::ObjectPooler;

namespace {

// Records how often a copy is notified and whether onStart had run by the first notification. The
// counts are never reset, so they add up over all uses of one copy.
struct SpawnCounter : Component, game::IPooledObject {
    int spawns = 0;
    bool startedBeforeFirstSpawn = false;
    bool started = false;
    void onStart() override { started = true; }
    void OnObjectSpawn() override {
        // Only the first notification is judged; by later ones onStart will normally have run.
        if (spawns == 0) startedBeforeFirstSpawn = started;
        ++spawns;
    }
};

const Template kShot{"Shot", [](Object& root) { root.add<SpawnCounter>(); }};
// The root carries no counter of its own, only its five children do, so the sums in the group test
// come from the children alone.
const Template kGroup{"Group", [](Object& root) {
                          for (int i = 0; i < 5; ++i) root.world().create("member", &root).add<SpawnCounter>();
                      }};

ObjectPooler::pool poolOf(std::string tag, const Template* t, int size) {
    ObjectPooler::pool p;
    p.tag = std::move(tag);
    p.prefab = t;
    p.size = size;
    return p;
}

struct ObjectPool : ::testing::Test {
    World world;
    ObjectPooler* pooler = nullptr;
    // The defaults stand for stage 1 with light power 1 and dark power 11, the same powers the
    // filter test passes.
    void make(std::vector<ObjectPooler::pool> pools, int levelCount = 1, int light = 1, int dark = 11) {
        pooler = &world.create("Pooler").add<ObjectPooler>();
        pooler->pools = std::move(pools);
        // The filter has to run before the first frame, because the fill acts on what the filter
        // has left enabled.
        pooler->ApplyStageFilter(levelCount, light, dark);
        world.frame(0.016);  // the fill runs at the pooler's first activation
    }
};

}  // namespace

// With three copies, the fourth request wraps round to the first one, although nothing was
// returned to the pool.
TEST_F(ObjectPool, HandsOutInTurnAndTakesOverTheOldest) {
    make({poolOf("Shot", &kShot, 3)});
    std::vector<Object*> order = pooler->copies("Shot");
    ASSERT_EQ(order.size(), 3u);
    for (Object* o : order) EXPECT_FALSE(o->activeSelf());
    Object* a = pooler->SpawnFromPool("Shot", {1, 0, 0}, {});
    Object* b = pooler->SpawnFromPool("Shot", {2, 0, 0}, {});
    Object* c = pooler->SpawnFromPool("Shot", {3, 0, 0}, {});
    Object* again = pooler->SpawnFromPool("Shot", {9, 9, 0}, {});
    EXPECT_EQ(a, order[0]);
    EXPECT_EQ(b, order[1]);
    EXPECT_EQ(c, order[2]);
    EXPECT_EQ(again, a);  // still active, moved and notified anew
    EXPECT_EQ(a->position(), (Vec3{9, 9, 0}));
    // Two notifications on the same object show that a takeover counts as a new spawn, so
    // OnObjectSpawn has to reset whatever the previous use left behind.
    EXPECT_EQ(a->get<SpawnCounter>()->spawns, 2);
}

// SpawnFromPool notifies at once, while onStart waits for the next frame. OnObjectSpawn therefore
// cannot rely on anything that onStart sets up, at least on a copy's first use.
TEST_F(ObjectPool, FirstActivationOfACopyComesAfterItsFirstNotification) {
    make({poolOf("Shot", &kShot, 1)});
    Object* o = pooler->SpawnFromPool("Shot", {}, {});
    world.frame(0.016);
    auto* c = o->get<SpawnCounter>();
    EXPECT_FALSE(c->startedBeforeFirstSpawn);
    EXPECT_TRUE(c->started);
}

// A power pool is chosen by the run's two powers and ignores the stage, while a stage pool is
// chosen by its LevelID unless allLevels is set.
TEST_F(ObjectPool, StageAndPowerFilter) {
    struct Case {
        const char* what;
        bool power;
        std::vector<int> ids;
        bool allLevels;
        int levelId;
        int levelCount;
        bool filled;
    };
    // The run holds powers 1 and 11. Ids {21, 22} match neither and stay empty, {1, 2} match
    // through 1, and {11} matches although LevelID 2 differs from stage 1. Without power, LevelID
    // 3 is filled only when the stage count is 3.
    const Case cases[] = {
        {"power pool without the run's powers stays empty", true, {21, 22}, true, 1, 1, false},
        {"power pool with the light power", true, {1, 2}, true, 1, 1, true},
        {"power pool of stage 2 is filled in stage 1 for the run's power", true, {11}, false, 2, 1, true},
        {"stage pool of the boss stage, in stage 1", false, {}, false, 3, 1, false},
        {"stage pool of the boss stage, in the boss stage", false, {}, false, 3, 3, true},
        {"every-stage pool keeps its authored flag", false, {}, true, 1, 2, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, so no pooler or pool from an earlier case can affect the
        // result.
        World w;
        auto& p = w.create("Pooler").add<ObjectPooler>();
        auto cfg = poolOf("P", &kShot, 2);
        cfg.Power = c.power;
        cfg.PowerIds = c.ids;
        cfg.allLevels = c.allLevels;
        cfg.LevelID = c.levelId;
        p.pools = {cfg};
        p.ApplyStageFilter(c.levelCount, 1, 11);
        w.frame(0.016);
        EXPECT_EQ(p.hasPool("P"), c.filled) << c.what;
    }
}

TEST_F(ObjectPool, MissingTagLogsAndHandsOutNothing) {
    testing_support::LogCapture log;
    make({poolOf("Shot", &kShot, 1)});
    // An unknown tag gives null and a log line, so callers have to check the result before using
    // it.
    EXPECT_EQ(pooler->SpawnFromPool("RadishMissle", {}, {}), nullptr);
    EXPECT_EQ(pooler->SpawnFromPool("", {}, {}), nullptr);
    EXPECT_TRUE(log.contains("pool With Tag: RadishMissle doesn't exist"));
    EXPECT_TRUE(log.contains("pool With Tag:  doesn't exist"));
}

// The last argument chooses between notifying each child and only the first. The two requests
// receive different copies from the pool of two, so neither count includes the other's
// notifications.
TEST_F(ObjectPool, GroupNotificationOfEveryChildOrOnlyTheFirst) {
    make({poolOf("Group", &kGroup, 2)});
    Object* all = pooler->SpawnFromPool("Group", {}, {}, true, true);
    Object* first = pooler->SpawnFromPool("Group", {}, {}, true, false);
    int notifiedAll = 0, notifiedFirst = 0;
    for (Object* m : all->children()) notifiedAll += m->get<SpawnCounter>()->spawns;
    for (Object* m : first->children()) notifiedFirst += m->get<SpawnCounter>()->spawns;
    EXPECT_EQ(notifiedAll, 5);
    EXPECT_EQ(notifiedFirst, 1);
    EXPECT_EQ(first->child(0)->get<SpawnCounter>()->spawns, 1);
}

TEST_F(ObjectPool, ContainerHoldsTheCopiesAndRepeatedTagsKeepTheFirstPool) {
    auto coin = poolOf("Coin", &kShot, 2);
    coin.Parent = true;
    // The repeated tag differs in both template and size, so a merge or a replacement would show
    // up as a count other than 2.
    auto dup = poolOf("Coin", &kGroup, 4);
    make({coin, dup});
    Object* container = world.find("Pooler")->findChild("Coin Container");
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->childCount(), 2u);
    EXPECT_EQ(pooler->copies("Coin").size(), 2u);
}

// Scene A's pooler is destroyed when B is loaded, and Instance must then test false instead of
// still referring to it.
TEST_F(ObjectPool, InstanceIsTheLastPoolerAndGoesWithItsScene) {
    world.scenes().add(0, "A", [](World& w) { w.create("Pooler").add<ObjectPooler>(); });
    world.scenes().add(1, "B", [](World&) {});
    world.scenes().loadNow("A");
    EXPECT_TRUE(ObjectPooler::Instance);
    world.scenes().loadNow("B");
    EXPECT_FALSE(ObjectPooler::Instance);
}

TEST_F(ObjectPool, HandingOutAllocatesNothing) {
    make({poolOf("Shot", &kShot, 8), poolOf("Group", &kGroup, 2)});
    // One hand-out before counting keeps any first-use allocation out of the measurement.
    pooler->SpawnFromPool("Shot", {}, {});
    testing_support::AllocationCounter allocations;
    // A thousand rounds pass through the 8 shots 125 times and the 2 groups 500 times, so
    // takeovers and child notifications are covered as well as first uses.
    for (int i = 0; i < 1000; ++i) {
        pooler->SpawnFromPool("Shot", {float(i), 0, 0}, {});
        pooler->SpawnFromPool("Group", {}, {}, true, true);
    }
    EXPECT_EQ(allocations.count(), 0u);
}

namespace {
// A pooled fuse: each hand-out lights it, and it goes off a second later.
struct Fuse : Component, game::IPooledObject {
    int blasts = 0;
    // Starts a new burn on each hand-out without stopping an old one, so the pool itself has to
    // end the sequences of the earlier use.
    void OnObjectSpawn() override { startSequence(Burn()); }
    Sequence Burn() {
        co_await WaitSeconds{1};
        ++blasts;
    }
};
const Template kFuse{"Fuse", [](Object& root) { root.add<Fuse>(); }};
}  // namespace

TEST_F(ObjectPool, ACopyTakenOverStartsItsTimedLifeAfresh) {
    make({poolOf("Fuse", &kFuse, 1)});
    Object* fuse = pooler->SpawnFromPool("Fuse", {}, {});
    ASSERT_NE(fuse, nullptr);
    auto* f = fuse->get<Fuse>();
    // Thirty frames are 0.5 s, half of the one-second fuse.
    for (int i = 0; i < 30; ++i) world.frame(1.0 / 60);
    // Half-way down its fuse, the only copy is taken over, many times over in one frame.
    for (int i = 0; i < 100; ++i) pooler->SpawnFromPool("Fuse", {}, {});
    // A pool that left old sequences running would have about a hundred of them here, each adding
    // its own blast later.
    EXPECT_EQ(world.scheduler().runningCount(), 1u) << "the old lives' fuses are out";
    // Forty frames add about 0.67 s. The first fuse would be at 1.17 s and past its end, while the
    // newest is still short of one second.
    for (int i = 0; i < 40; ++i) world.frame(1.0 / 60);
    EXPECT_EQ(f->blasts, 0) << "the old fuse would have gone off by now";
    // Thirty more bring the newest fuse to about 1.17 s, so exactly one blast is due.
    for (int i = 0; i < 30; ++i) world.frame(1.0 / 60);
    EXPECT_EQ(f->blasts, 1) << "the new fuse burns its whole second, once";

    // A copy that went back to the pool had its sequences stopped then; handing it out lights one fuse.
    fuse->setActive(false);
    pooler->SpawnFromPool("Fuse", {}, {});
    EXPECT_EQ(world.scheduler().runningCount(), 1u);
}
