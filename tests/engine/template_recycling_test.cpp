// Recycled template copies must be indistinguishable from new ones to the game (lifecycle, authored
// state, shape of the tree) and to anything that held a link into their earlier life.

#include "engine/core/world.hpp"
#include "support/allocation_counter.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::Object;
using eng::Ref;

namespace {

constexpr double kFrame = 1.0 / 60;

// Counts its lifecycle calls and changes its authored state in play, as a game component does.
class Lamp : public eng::Cloneable<Lamp> {
public:
    // Authored as 1 and tripled by onStart. A copy that came back without a reset would show 9 in
    // its second life instead of 3.
    float brightness = 1;
    // Holds memory of its own, so resetting it means copying the content back. Without that a
    // second life would read 7, 1, 1.
    std::vector<int> history{7};
    eng::Ref<Object> wick;  // set at build time: a link inside the recipe
    // The counters live outside the component, so they go on counting across lives. They are set
    // by the recipe and must therefore be restored with the rest of the authored state.
    int* created = nullptr;
    int* started = nullptr;
    int* enabled = nullptr;
    int* destroyed = nullptr;
    int* invoked = nullptr;

    void onCreate() override { bump(created); }
    void onEnable() override { bump(enabled); }
    void onStart() override {
        bump(started);
        brightness *= 3;
        history.push_back(1);
    }
    void onDestroy() override { bump(destroyed); }
    // Leaves a call pending, so a test can see whether it outlives the life in which it was asked
    // for.
    void later(float seconds) {
        invoke(seconds, [this] { bump(invoked); });
    }

private:
    // A lamp added without the recipe has null pointers here and is simply not counted.
    static void bump(int* n) {
        if (n) ++*n;
    }
};

class Plain : public eng::Component {};  // cannot be copied

struct Counts {
    int created = 0, started = 0, enabled = 0, destroyed = 0, invoked = 0;
};

// Holds a world and one recycling template whose recipe covers what a reset must bring back: a
// tag, a moved child, an inactive child and a link between parts.
class TemplateRecycling : public ::testing::Test {
protected:
    eng::World world;
    Counts counts;
    eng::Template lamp{"Lamp",
                       [this](Object& root) {
                           root.tag = "Light";
                           Object& wick = world.create("Wick", &root);
                           wick.setLocalPosition({0, 1, 0});
                           Object& shade = world.create("Shade", &root);
                           // An inactive part is authored state too, and a reset that switched
                           // every child on would lose it.
                           shade.setActive(false);
                           auto& l = root.add<Lamp>();
                           // Points at a sibling part of the same copy. In another copy it has to
                           // point at that copy's own wick.
                           l.wick = &wick;
                           l.created = &counts.created;
                           l.started = &counts.started;
                           l.enabled = &counts.enabled;
                           l.destroyed = &counts.destroyed;
                           l.invoked = &counts.invoked;
                       },
                       true};

    // The frame after instantiate lets onStart run, so the caller sees a lamp that is already in
    // play, with brightness 3.
    Object& make() {
        Object& o = world.instantiate(lamp, {5, 0, 0});
        world.frame(kFrame);
        return o;
    }
    // The frame carries the destruction through, so callers can check links and ready copies
    // straight away.
    void destroyNow(Object& o) {
        world.destroy(o);
        world.frame(kFrame);
    }
};

TEST_F(TemplateRecycling, AComebackLooksBuiltAgainAndRunsTheWholeLifecycle) {
    Object& first = make();
    Lamp* lampOfFirst = first.get<Lamp>();
    ASSERT_NE(lampOfFirst, nullptr);
    EXPECT_EQ(lampOfFirst->brightness, 3);
    // Play changes everything it can reach.
    first.name = "Broken Lamp";
    first.tag = "Untagged";
    first.findChild("Wick")->setLocalPosition({9, 9, 9});
    first.findChild("Shade")->setActive(true);
    // Goes further than changing a part: the tree itself has lost a child when the copy is put
    // away.
    world.destroy(*first.findChild("Wick"));
    world.frame(kFrame);
    destroyNow(first);
    EXPECT_EQ(counts.destroyed, 1);
    // The wick that was destroyed earlier does not keep the copy from being whole again.
    EXPECT_EQ(world.readyCopies(lamp), 1u);

    Object& second = make();
    // The address is compared because it is the one sign that this is a recycled copy; everything
    // else should look new.
    EXPECT_EQ(&second, &first) << "the kept copy is handed out";
    EXPECT_EQ(world.readyCopies(lamp), 0u);
    EXPECT_EQ(second.name, "Lamp");
    EXPECT_EQ(second.tag, "Light");
    EXPECT_FLOAT_EQ(second.position().x, 5);
    ASSERT_EQ(second.childCount(), 2u);
    Object* wick = second.findChild("Wick");
    ASSERT_NE(wick, nullptr) << "a child destroyed in play is back in its place";
    EXPECT_FLOAT_EQ(wick->localPosition().y, 1);
    EXPECT_FALSE(second.findChild("Shade")->activeSelf());
    Lamp* l = second.get<Lamp>();
    EXPECT_EQ(l->brightness, 3) << "authored 1, tripled once by this life's start";
    EXPECT_EQ(l->history, (std::vector<int>{7, 1}));
    EXPECT_EQ(l->wick.get(), wick) << "links made by the recipe hold in every life";
    // One call per life. The counts would stay at 1 if a comeback skipped part of the lifecycle.
    EXPECT_EQ(counts.created, 2);
    EXPECT_EQ(counts.enabled, 2);
    EXPECT_EQ(counts.started, 2);
    EXPECT_EQ(world.findWithTag("Light"), &second);
}

TEST_F(TemplateRecycling, LinksAndTimersOfAnEarlierLifeStayGone) {
    Object& first = make();
    Ref<Object> held(&first);
    Ref<Lamp> heldLamp(first.get<Lamp>());
    Ref<Object> heldChild(first.findChild("Wick"));
    first.get<Lamp>()->later(0.5f);
    // Falls due one second later, when the same object is already living its second life.
    world.destroy(first, 1.0f);  // a delayed destroy from the first life
    world.frame(kFrame);
    destroyNow(first);
    EXPECT_FALSE(held);

    Object& second = make();
    ASSERT_EQ(&second, &first);
    EXPECT_FALSE(held) << "a link into the first life must not follow the copy into the next";
    EXPECT_FALSE(heldLamp);
    EXPECT_FALSE(heldChild);
    EXPECT_TRUE(Ref<Object>(&second));
    // 90 frames are 1.5 seconds, past both the call due at 0.5 and the destroy due at 1.
    for (int i = 0; i < 90; ++i) world.frame(kFrame);
    EXPECT_EQ(counts.invoked, 0) << "a delayed call of the first life never runs";
    EXPECT_TRUE(second.activeInHierarchy()) << "the first life's delayed destroy does not end the second";
    EXPECT_EQ(counts.destroyed, 1);
}

TEST_F(TemplateRecycling, WhatPlayAddedGoesForGood) {
    Object& first = make();
    // A second component of a type the recipe also uses, so a reset that looked just at the type
    // could not tell which one to drop.
    first.add<Lamp>();
    Object& rider = world.create("Rider", &first);
    Ref<Object> riderRef(&rider);
    destroyNow(first);
    EXPECT_FALSE(riderRef);
    Object& second = make();
    ASSERT_EQ(&second, &first);
    // The recipe's own lamp is the one left.
    EXPECT_EQ(second.components().size(), 1u);
    EXPECT_EQ(second.childCount(), 2u);
    EXPECT_EQ(second.findChild("Rider"), nullptr);
}

TEST_F(TemplateRecycling, ACopyIsHandedOutOnlyWhenEveryPartOfItIsDestroyed) {
    Object& first = make();
    Object* wick = first.findChild("Wick");
    // The wick now has no parent, so destroying the root no longer takes it along.
    wick->setParent(nullptr);  // carried off, still in play
    destroyNow(first);
    EXPECT_EQ(world.readyCopies(lamp), 0u);
    Object& second = make();
    // With one part still away, the template has to build another object.
    EXPECT_NE(&second, &first);
    EXPECT_EQ(wick->name, "Wick");
    EXPECT_TRUE(wick->activeInHierarchy());
    destroyNow(*wick);
    // The copy that became ready is the first one, as the second is still in play.
    EXPECT_EQ(world.readyCopies(lamp), 1u) << "the last part home makes the copy whole";
}

TEST_F(TemplateRecycling, ACopyThatLostAComponentIsNeverHandedOutAgain) {
    Object& first = make();
    // Destroys the component and not its object, so the copy stays in play but no longer matches
    // its recipe.
    world.destroy(*first.get<Lamp>());
    world.frame(kFrame);
    EXPECT_EQ(first.get<Lamp>(), nullptr);
    EXPECT_TRUE(first.activeInHierarchy()) << "the copy carries on as an ordinary object";
    destroyNow(first);
    EXPECT_EQ(world.readyCopies(lamp), 0u);
    Object& second = make();
    EXPECT_NE(second.get<Lamp>(), nullptr);
}

TEST_F(TemplateRecycling, ATemplateWithAComponentThatCannotBeCopiedIsBuiltFresh) {
    testing_support::LogCapture log;
    eng::Template plain{"Plain Thing", [](Object& root) { root.add<Plain>(); }, true};
    // Three lives, so that a refusal told at every instantiate would show up as three log lines
    // instead of one.
    for (int i = 0; i < 3; ++i) {
        Object& o = world.instantiate(plain);
        world.frame(kFrame);
        EXPECT_NE(o.get<Plain>(), nullptr);
        destroyNow(o);
    }
    EXPECT_EQ(world.readyCopies(plain), 0u);
    int refusals = 0;
    for (const std::string& line : log.lines())
        if (line.find("template Plain Thing is built fresh every time") != std::string::npos) ++refusals;
    EXPECT_EQ(refusals, 1);
}

TEST_F(TemplateRecycling, PrewarmedCopiesAreMadeAheadAndComeBackWithoutAllocating) {
    world.prewarm(lamp, 3);
    EXPECT_EQ(world.readyCopies(lamp), 3u);
    // Adding the three counters is enough for one check, as none of them can go below zero.
    EXPECT_EQ(counts.created + counts.enabled + counts.destroyed, 0) << "made ahead, never in play";
    const size_t objectsBefore = world.objectCount();
    std::vector<Object*> lamps;
    // Room taken before counting starts. clear keeps it, so the test's own list does not add to
    // the allocations.
    lamps.reserve(3);
    // The first lives grow what play grows (the lamp's history, the world's lists); the later ones
    // find the room already there.
    auto threeLives = [&] {
        lamps.clear();
        for (int i = 0; i < 3; ++i) lamps.push_back(&world.instantiate(lamp, {float(i), 0, 0}));
        world.frame(kFrame);
        for (Object* o : lamps) world.destroy(*o);
        world.frame(kFrame);
    };
    // The first pass runs outside the counter. It gives the lamps' histories room for their second
    // entry, which later resets keep.
    threeLives();
    EXPECT_EQ(world.objectCount(), objectsBefore) << "no object was built";
    testing_support::AllocationCounter allocations;
    threeLives();
    EXPECT_EQ(allocations.count(), 0u);
    // Two passes of three lamps each. Making the copies ahead added nothing to the counts.
    EXPECT_EQ(counts.started, 6);
    EXPECT_EQ(counts.destroyed, 6);
    EXPECT_EQ(world.readyCopies(lamp), 3u);
    // Asks for fewer than are ready, which neither builds nor removes a copy.
    world.prewarm(lamp, 2);
    EXPECT_EQ(world.readyCopies(lamp), 3u) << "prewarm tops up; it never builds past the number asked";
}

TEST_F(TemplateRecycling, TemplatesThatDoNotRecycleBuildNewObjects) {
    // Leaves out the last argument, so this template does not recycle.
    eng::Template once{"Once", [](Object& root) { root.add<Lamp>(); }};
    world.prewarm(once, 2);
    EXPECT_EQ(world.readyCopies(once), 0u);
    Object& a = world.instantiate(once);
    Ref<Object> aRef(&a);
    destroyNow(a);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(world.readyCopies(once), 0u);
}

TEST_F(TemplateRecycling, KeptCopiesGoWithTheirScene) {
    // The prewarming is part of building the scene, so the copies belong to that scene.
    world.scenes().add(0, "First", [this](eng::World& w) { w.prewarm(lamp, 2); });
    world.scenes().add(1, "Second", [](eng::World&) {});
    ASSERT_TRUE(world.scenes().loadNow("First"));
    EXPECT_EQ(world.readyCopies(lamp), 2u);
    Object& inPlay = world.instantiate(lamp);
    // Takes the object out of the scene's fate, while the unused copy stays behind and goes with
    // it.
    world.keepAcrossScenes(inPlay);
    ASSERT_TRUE(world.scenes().loadNow("Second"));
    EXPECT_EQ(world.readyCopies(lamp), 0u);
    world.frame(kFrame);
    EXPECT_TRUE(inPlay.activeInHierarchy()) << "a survivor carries on as an ordinary object";
    destroyNow(inPlay);
    // Its template's copies were dropped with the scene, so the destroyed survivor is not taken
    // back as a ready one.
    EXPECT_EQ(world.readyCopies(lamp), 0u);
}

}  // namespace
