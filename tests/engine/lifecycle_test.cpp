// The moments the engine calls components at, and their order.

#include "engine/core/world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Shared by all the components below, so the order of entries is the order of calls across
// objects. It outlives each test, which is why the fixture clears it.
std::vector<std::string> journal;

// Writes each call it receives as its id and a short word, such as "a.start". The id is given by
// the test and need not match the object's name.
struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string id_) : id(std::move(id_)) {}
    void note(const char* what) { journal.push_back(id + "." + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Notes one entry each time its sequence is resumed. The loop has no end of its own: the wait for
// the next frame is what hands control back, and without it the frame would never finish.
struct SequenceNoter : Component {
    void onStart() override { startSequence(run()); }
    Sequence run() {
        for (;;) {
            journal.push_back("sequence");
            co_await NextFrame{};
        }
    }
};

// Each test gets a World of its own, while the journal has to be emptied by hand before it starts.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    World world;
};

}  // namespace

TEST_F(Lifecycle, FrameOrderIsFixedThenUpdateThenSequencesThenLate) {
    Object& o = world.create("a");
    o.add<Recorder>("a");
    o.add<SequenceNoter>();
    world.frame(0.02);  // one fixed step is due
    // Drops the creation, the start and the first frame's entries, so that only an ordinary frame
    // is compared.
    journal.clear();
    world.frame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.fixed", "a.update", "sequence", "a.late"}));
}

TEST_F(Lifecycle, CreationRunsAtOnceButStartWaitsForTheFrame) {
    Object& o = world.create("a");
    o.add<Recorder>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable"}));
    // Too short for a fixed step to fall due, so no "a.fixed" appears in the list below.
    world.frame(0.001);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(Lifecycle, PooledCopyIsCreatedAtFillAndStartsAfterItsFirstHandOut) {
    // A pool makes its copy active (creation runs), switches it off, and later hands it out.
    Object& copy = world.create("copy");
    copy.add<Recorder>("c");
    // Switched off before any frame has run, so the start that was waiting does not happen in the
    // frame below.
    copy.setActive(false);
    world.frame(0.001);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable", "c.disable"}));
    journal.clear();

    copy.setActive(true);
    journal.push_back("handed out");  // the pool's notification
    world.frame(0.001);
    // Creation is not repeated at the second enable. The start comes in the next frame, after the
    // hand-out has been noted, so it can rely on what was set up by then.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.enable", "handed out", "c.start", "c.update", "c.late"}));
}

TEST_F(Lifecycle, ObjectInactiveAtSceneLoadIsCreatedAtFirstActivation) {
    // Inside a scene build the creation calls are held back until the build is done. The object is
    // switched off by then, so none are made, unlike an object made outside a build, whose add
    // runs them at once.
    world.scenes().add(0, "Test", [](World& w) {
        Object& o = w.create("late");
        o.add<Recorder>("late");
        o.setActive(false);
    });
    // The scene was added as "Test": names are matched without regard to case.
    world.scenes().loadNow("test");
    world.frame(0.001);
    EXPECT_TRUE(journal.empty());
    world.find("late");  // inactive: not found by name
    EXPECT_EQ(world.find("late"), nullptr);
    // A lookup by path also reaches inactive objects, which makes it the way to switch this one
    // on.
    world.findByPath("late")->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.create", "late.enable"}));
}

TEST_F(Lifecycle, SceneBuildCreatesEveryObjectBeforeTheFirstCreationCall) {
    struct Finder : Component {
        bool sawOther = false;
        // Runs on "first", which is built before "second". If creation ran as soon as the
        // component was added, this search would find nothing.
        void onCreate() override { sawOther = world().find("second") != nullptr; }
    };
    Finder* finder = nullptr;
    world.scenes().add(0, "Test", [&](World& w) {
        finder = &w.create("first").add<Finder>();
        w.create("second");
    });
    world.scenes().loadNow(0);
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->sawOther);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    // Destroys its target during update and looks for it again straight away. The Ref turns false
    // once the object is gone, so later updates would stop at the guard.
    struct Destroyer : Component {
        Ref<Object> target;
        bool stillFound = false;
        void update() override {
            if (!target) return;
            world().destroy(*target);
            stillFound = world().find("victim") != nullptr;
        }
    };
    Object& victim = world.create("victim");
    victim.add<Recorder>("v");
    auto& d = world.create("d").add<Destroyer>();
    d.target = &victim;
    // A second Ref, independent of the component's, shows that the object is really gone after the
    // frame.
    Ref<Object> link(&victim);
    world.frame(0.001);
    EXPECT_TRUE(d.stillFound);
    EXPECT_FALSE(link);
    EXPECT_EQ(journal.back(), "v.destroy");
}

TEST_F(Lifecycle, DestroyAfterADelayCountsGameTime) {
    Object& o = world.create("o");
    Ref<Object> link(&o);
    world.destroy(o, 0.5f);
    world.clock().timeScale = 0;
    // 60 × 0.016 = 0.96 seconds pass, well beyond the delay of 0.5, but none of it is game time.
    for (int i = 0; i < 60; ++i) world.frame(0.016);
    EXPECT_TRUE(link);
    world.clock().timeScale = 1;
    // 40 × 0.016 = 0.64 seconds of game time, enough for the delay to run out.
    for (int i = 0; i < 40; ++i) world.frame(0.016);
    EXPECT_FALSE(link);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeSubtree) {
    Object& parent = world.create("p");
    Object& child = world.create("c", &parent);
    child.add<Recorder>("c");
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched, which is why switching the parent back on is enough to
    // enable it again.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal.back(), "c.disable");
    parent.setActive(true);
    EXPECT_EQ(journal.back(), "c.enable");
}

TEST_F(Lifecycle, StartsQueuedDuringAStartRunAfterThoseAlreadyWaiting) {
    struct Spawner : Component {
        // Runs while the frame is working through its starts, so the new object's start joins a
        // queue that still holds the one of "pool".
        void onStart() override {
            journal.push_back("spawner.start");
            world().create("boss").add<Recorder>("boss");
        }
    };
    world.create("s").add<Spawner>();
    world.create("pool").add<Recorder>("pool");
    world.frame(0.001);
    std::vector<std::string> starts;
    // Keeps only the starts. "boss" comes last but still within the same frame.
    for (auto& j : journal)
        if (j.ends_with("start")) starts.push_back(j);
    EXPECT_EQ(starts, (std::vector<std::string>{"spawner.start", "pool.start", "boss.start"}));
}
