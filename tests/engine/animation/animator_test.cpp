// Animation graphs played by an Animator: events, transitions, behaviours, skins, update modes, pose.

#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/allocation_counter.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr double kDt = 1.0 / 16;  // exact in binary, so event frames are exact too

// Records events and behaviour calls in one list, with the frame each arrived in.
struct Recorder : Component {
    // The two lists grow together: entry i of frames is the clock's frame number when entry i of
    // log was noted. The first frame of a world is number 1.
    std::vector<std::string> log;
    std::vector<uint64_t> frames;
    void note(const std::string& what) {
        log.push_back(what);
        frames.push_back(world().clock().frameCount());
    }
    void listen(Animator& a, const std::string& method) {
        // The component is passed as the receiver, which lets the animator drop the handler once
        // the component is gone. The method name is captured by value, since the caller's string
        // may not last until the event.
        a.registerEvent(method, *this, [this, method] { note(method); });
    }
    size_t count(const std::string& what) const { return std::count(log.begin(), log.end(), what); }
};

// A behaviour that finds the object's Recorder, as game behaviours find the components they drive.
struct Tracer : StateBehaviour {
    // Each call goes straight into the Recorder, so state changes and events share one order.
    std::string state;
    explicit Tracer(std::string s) : state(std::move(s)) {}
    void onStateEnter(Animator& a) override { rec(a).note("enter " + state); }
    void onStateUpdate(Animator& a) override { rec(a).note("update " + state); }
    void onStateExit(Animator& a) override { rec(a).note("exit " + state); }
    // Dereferenced without a check, so an object whose graph has a Tracer needs a Recorder as
    // well.
    Recorder& rec(Animator& a) { return *a.gameObject().get<Recorder>(); }
};

class AnimatorTest : public testing::Test {
protected:
    // The system is what steps the animators. Without it, frames would pass and nothing would
    // play.
    AnimatorTest() { world.emplaceSystem<AnimationSystem>(); }

    // Makes an object with a sprite, a recorder and an animator playing the graph. The sprite and
    // recorder members point at the latest object made, so a test with two animators has to save
    // the first recorder before calling this again.
    Animator& make(std::shared_ptr<const AnimationGraph> graph, const char* name = "Enemy") {
        Object& o = world.create(name);
        sprite = &o.add<SpriteRenderer>();
        recorder = &o.add<Recorder>();
        Animator& a = o.add<Animator>();
        a.graph = std::move(graph);
        return a;
    }
    void frames(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i) world.frame(dt);
    }
    uint64_t frame() const { return world.clock().frameCount(); }

    World world;
    SpriteRenderer* sprite = nullptr;
    Recorder* recorder = nullptr;
};

// A graph with one state and no way out of it, for tests that are only about the clip.
std::shared_ptr<const AnimationGraph> single(std::shared_ptr<const AnimationClip> clip) {
    return GraphBuilder().state("Only", std::move(clip)).build();
}

// --- events ---

TEST_F(AnimatorTest, EventsFireOnTheFrameThatReachesThem) {
    auto& a = make(single(
        ClipBuilder("Attack", 1).event(0, "Start").event(0.25f, "AttackTime").event(1, "Over").build()));
    for (auto m : {"Start", "AttackTime", "Over"}) recorder->listen(a, m);
    frames(24);
    // Frame n ends at n/16 s: 0 passes on the first frame, 0.25 on the 4th, the end on the 16th, and a clip
    // that does not loop passes each time once however long it is held.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"Start", "AttackTime", "Over"}));
    EXPECT_EQ(recorder->frames, (std::vector<uint64_t>{1, 4, 16}));
}

TEST_F(AnimatorTest, AFrameThatJumpsOverSeveralEventsFiresEachOnce) {
    auto& a = make(single(
        ClipBuilder("Burst", 1).event(0.22f, "ShootOne").event(0.25f, "ShootTwo").event(0.29f, "ShootThree").build()));
    for (auto m : {"ShootOne", "ShootTwo", "ShootThree"}) recorder->listen(a, m);
    frames(4, 0.1);  // 0.2 -> 0.3 crosses all three at once
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"ShootOne", "ShootTwo", "ShootThree"}));
    // The third frame covers the span from 0.2 to 0.3. The events keep their order within the clip
    // although they share a frame, and the fourth frame adds none.
    EXPECT_EQ(recorder->frames, (std::vector<uint64_t>{3, 3, 3}));
}

TEST_F(AnimatorTest, LoopingClipsFireOncePerLoopEvenWhenAFrameHoldsSeveralLoops) {
    // The expected count is the number of times the playhead passes the event. In the last case 10
    // frames of 0.1 s make 1 s, which holds 20 loops of 0.05 s, so every frame has to fire twice.
    struct Case {
        float length, eventAt;
        double dt;
        int frames, fires;
    };
    for (const Case& c : {Case{0.25f, 0.1f, kDt, 16, 4},        // four loops in a second
                          Case{0.25f, 0.0f, kDt, 16, 5},        // the start of each loop, and the end of the last
                          Case{0.05f, 0.01f, 0.1, 10, 20}}) {   // two loops per frame
        // A world of its own for each case, so that the frames of one do not count towards
        // another.
        World w;
        w.emplaceSystem<AnimationSystem>();
        Object& o = w.create("Bat");
        auto& rec = o.add<Recorder>();
        auto& a = o.add<Animator>();
        a.graph = single(ClipBuilder("Flap", c.length).loop().event(c.eventAt, "Flap").build());
        rec.listen(a, "Flap");
        for (int i = 0; i < c.frames; ++i) w.frame(c.dt);
        EXPECT_EQ(rec.count("Flap"), static_cast<size_t>(c.fires)) << "length " << c.length << " event " << c.eventAt;
    }
}

TEST_F(AnimatorTest, EveryComponentRegisteredForAnEventHearsItAndMissingReceiversAreLoggedOnce) {
    testing_support::LogCapture logs;
    auto& a = make(single(ClipBuilder("Spin", 0.25f).loop().event(0.1f, "Attack").event(0.2f, "Nobody").build()));
    auto& second = a.gameObject().add<Recorder>();
    recorder->listen(a, "Attack");
    second.listen(a, "Attack");
    frames(16);
    // Sixteen frames are one second, or four loops of 0.25 s, and both recorders hear all four.
    EXPECT_EQ(recorder->count("Attack"), 4u);
    EXPECT_EQ(second.count("Attack"), 4u);
    // The event without a receiver was also passed four times, yet it is reported once.
    EXPECT_EQ(logs.count("animation event Nobody on Enemy has no receiver"), 1u);
}

TEST_F(AnimatorTest, AHandlerWhoseComponentIsGoneIsNotCalled) {
    auto& a = make(single(ClipBuilder("Idle", 0.25f).loop().event(0.1f, "Attack").build()));
    auto& doomed = a.gameObject().add<Recorder>();
    doomed.listen(a, "Attack");
    recorder->listen(a, "Attack");
    world.destroy(doomed);
    frames(8);  // the sanitizer sees any call into the destroyed component
    // Half a second holds two loops. The recorder that is still alive goes on hearing the event
    // after its neighbour has been destroyed.
    EXPECT_EQ(recorder->count("Attack"), 2u);
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateEndsThePassItInterrupted) {
    auto burst = ClipBuilder("Burst", 1).event(0.05f, "Hit").event(0.08f, "ShootTwo").build();
    auto& a = make(GraphBuilder().state("Burst", burst).state("Die", ClipBuilder("Die", 1).build()).build());
    // Registered by hand because this handler changes the state while the events of the frame are
    // still being worked through.
    a.registerEvent("Hit", *recorder, [&] {
        recorder->note("Hit");
        a.play("Die");
    });
    recorder->listen(a, "ShootTwo");
    frames(4, 0.1);  // both events fall in the first frame; the second belongs to a pass no longer played
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"Hit"}));
    EXPECT_EQ(a.currentStateName(), "Die");
}

// --- transitions ---

std::shared_ptr<const AnimationGraph> enemyGraph() {
    // The graph shared by the transition tests. It starts in Hidden, the first state given, and
    // waits there for Spawn. Attack needs both its trigger and an AttackType above 1.5, and
    // returns to Idle by itself when its clip ends, which at 1/16 s a frame takes 8 frames. Die
    // can be entered from any other state.
    auto hidden = ClipBuilder("Hidden", 1).loop().build();
    auto idle = ClipBuilder("Idle", 1).loop().build();
    auto attack = ClipBuilder("Attack", 0.5f).event(0.25f, "Attack").build();
    auto die = ClipBuilder("Die", 0.5f).build();
    return GraphBuilder()
        .trigger("Spawn").trigger("Attack").trigger("Die").boolean("Ice").number("AttackType")
        .state("Hidden", hidden).behaviour<Tracer>("Hidden")
        .state("Idle", idle).behaviour<Tracer>("Idle")
        .state("Attack", attack).behaviour<Tracer>("Attack")
        .state("Die", die).behaviour<Tracer>("Die")
        .transition("Hidden", "Idle").when("Spawn")
        .transition("Idle", "Attack").when("Attack").whenGreater("AttackType", 1.5f)
        .transition("Attack", "Idle").exitTime(1)
        .fromAnyState("Die").when("Die")
        .build();
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnTheNextStepAndIsConsumed) {
    auto& a = make(enemyGraph());
    // Without a trigger the starting state just keeps looping.
    frames(3);
    EXPECT_EQ(a.currentStateName(), "Hidden");
    a.setTrigger("Spawn");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Idle");
    // The number is set first because the trigger alone is not enough: AttackType has to be above
    // 1.5 as well.
    a.setFloat("AttackType", 2);
    a.setTrigger("Attack");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Attack");
    frames(8);  // the attack clip plays out and the exit time returns to Idle
    EXPECT_EQ(a.currentStateName(), "Idle");
    frames(8);  // consumed: no second attack
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_EQ(recorder->count("enter Attack"), 1u);
}

TEST_F(AnimatorTest, ExitTimeLeavesOnTheFrameTheClipEnds) {
    auto& a = make(enemyGraph());
    a.play("Attack");
    frames(7);  // 7/16 s of a 0.5 s clip
    EXPECT_EQ(a.currentStateName(), "Attack");
    // Normalised time is the played share of the clip: 7/16 s out of 0.5 s is 7/8.
    EXPECT_FLOAT_EQ(a.normalizedTime(), 7.0f / 8);
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Idle");
    // The state entered starts from its beginning in the same frame.
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0);
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopingStateWaitsForTheNextPassWhenTheConditionComesLate) {
    auto loop = ClipBuilder("Idle", 1).loop().build();
    auto& a = make(GraphBuilder().boolean("Ice").state("Idle", loop).state("Cast", loop)
                       .transition("Idle", "Cast").exitTime(0.5f).when("Ice").build());
    frames(12);  // 0.75 into the first loop: the exit time has passed without the condition
    a.setBool("Ice", true);
    // The exit time is a point in each loop, not a mark that stays passed. Otherwise the state
    // would change on the very next frame, at 0.8125. After 12 + 11 frames the playhead is at
    // 23/16, still one frame short of the next such point.
    frames(11);  // 1.4375
    EXPECT_EQ(a.currentStateName(), "Idle");
    frames(1);  // 1.5
    EXPECT_EQ(a.currentStateName(), "Cast");
}

TEST_F(AnimatorTest, ATriggerAlreadySetHasNoFurtherEffectAndResetTriggerWithdrawsIt) {
    auto& a = make(enemyGraph());
    a.setTrigger("Spawn");
    a.setTrigger("Spawn");
    frames(1);
    a.setFloat("AttackType", 2);
    a.setTrigger("Attack");
    a.setTrigger("Attack");
    // Long enough for the 8-frame attack to end and a second one to start, had the trigger been
    // counted twice.
    frames(30);
    EXPECT_EQ(recorder->count("enter Attack"), 1u);

    a.setFloat("AttackType", 1);  // the condition fails, so the trigger waits
    a.setTrigger("Attack");
    frames(4);
    EXPECT_EQ(a.currentStateName(), "Idle");
    // Withdrawn before the number is raised again. Otherwise the waiting trigger would start the
    // attack as soon as AttackType passed 1.5.
    a.resetTrigger("Attack");
    a.setFloat("AttackType", 2);
    frames(4);
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndNeverReenterTheirState) {
    auto& a = make(enemyGraph());
    a.setTrigger("Spawn");
    frames(1);
    a.setFloat("AttackType", 2);
    a.setTrigger("Attack");
    // Both transitions out of Idle are now possible in the same step, so the order in which they
    // are tried decides the outcome.
    a.setTrigger("Die");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Die");
    EXPECT_TRUE(a.getBool("Attack")) << "only the taken transition's triggers are consumed";
    a.setTrigger("Die");
    frames(4);
    // The second Die trigger was set while Die was already playing, and it does not start the
    // state over.
    EXPECT_EQ(recorder->count("enter Die"), 1u);
}

TEST_F(AnimatorTest, BehavioursLeaveTheOldStateBeforeEnteringTheNewOne) {
    auto& a = make(enemyGraph());
    frames(2);
    a.setTrigger("Spawn");
    frames(2);
    a.play("Die");
    // The frame that takes a transition also updates the new state, hence two Idle updates in two
    // frames. Calling play changes the state at once, so the last exit and enter are logged with
    // no frame run and no Die update follows.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter Hidden", "update Hidden", "update Hidden",
                                                       "exit Hidden", "enter Idle", "update Idle", "update Idle",
                                                       "exit Idle", "enter Die"}));
}

TEST_F(AnimatorTest, PlayUnknownStateIsLoggedAndChangesNothing) {
    testing_support::LogCapture logs;
    auto& a = make(enemyGraph());
    frames(2);
    a.play("Fireball");
    // Asked for twice, yet reported once below.
    a.play("Fireball");
    a.setBool("Thunder", true);
    EXPECT_EQ(a.currentStateName(), "Hidden");
    EXPECT_EQ(logs.count("animator on Enemy has no state Fireball"), 1u);
    EXPECT_EQ(logs.count("animator on Enemy has no parameter Thunder"), 1u);
}

TEST_F(AnimatorTest, DeactivationStartsOverFromTheFirstStateWithParametersReset) {
    auto& a = make(enemyGraph());
    a.setBool("Ice", true);
    a.setTrigger("Spawn");
    // Spawn is used up here, so the animator has left Hidden before it is switched off.
    frames(3);
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    // The state and the parameters are already back at their beginnings before another frame has
    // run.
    EXPECT_EQ(a.currentStateName(), "Hidden");
    EXPECT_FALSE(a.getBool("Ice"));
    frames(1);
    // One entry for each life: the first start and the one after reactivation.
    EXPECT_EQ(recorder->count("enter Hidden"), 2u);
}

// --- skins ---

TEST_F(AnimatorTest, OverridesSwapClipsKeepingStateAndTimeAndTheSameSetAgainIsANoOp) {
    auto idle = ClipBuilder("Idle", 1).loop().sprites({{0, "sprites/bunny.svg"}}).event(0.75f, "Blink").build();
    auto skinIdle =
        ClipBuilder("Idle", 1).loop().sprites({{0, "sprites/bunny_gold.svg"}}).event(0.75f, "GoldBlink").build();
    auto skin = std::make_shared<AnimationOverrides>("Gold");
    // The replacement is found by the name of the clip it stands in for.
    skin->replace("Idle", skinIdle);
    auto& a = make(GraphBuilder().state("Idle", idle).build());
    recorder->listen(a, "Blink");
    recorder->listen(a, "GoldBlink");
    frames(8);
    EXPECT_EQ(sprite->sprite, "sprites/bunny.svg");

    for (int i = 0; i < 3; ++i) a.setOverrides(skin);  // a skin system sets it every frame
    EXPECT_EQ(a.currentStateName(), "Idle");
    // Eight frames of the one-second clip give 0.5, and swapping the clips does not move the
    // playhead.
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.5f);
    frames(4);
    EXPECT_EQ(sprite->sprite, "sprites/bunny_gold.svg");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.75f);
    // The playhead reached 0.75 on the replacement clip, so only that clip's event fires, although
    // the original has one at the same time.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"GoldBlink"}));

    // Without overrides the graph's own clips play again, and the next frame puts the old sprite
    // back.
    a.setOverrides(nullptr);
    frames(1);
    EXPECT_EQ(sprite->sprite, "sprites/bunny.svg");
}

// --- update modes ---

TEST_F(AnimatorTest, RealTimeModePlaysAtTimeScaleZeroAndNormalModeStandsStill) {
    auto clip = ClipBuilder("Death", 1).event(0.5f, "Death").build();
    auto& normal = make(single(clip), "Normal");
    // Saved before the next call to make, which points the recorder member at the second object.
    auto& normalRec = *recorder;
    auto& real = make(single(clip), "Real");
    real.updateMode = AnimatorUpdateMode::UnscaledTime;
    normalRec.listen(normal, "Death");
    recorder->listen(real, "Death");
    // Scaled time now stands still while the frames still carry real time: 8 frames are 0.5 s,
    // just enough to reach the event in the unscaled animator.
    world.clock().timeScale = 0;
    frames(8);
    EXPECT_FLOAT_EQ(normal.normalizedTime(), 0);
    EXPECT_FLOAT_EQ(real.normalizedTime(), 0.5f);
    EXPECT_EQ(normalRec.count("Death"), 0u);
    EXPECT_EQ(recorder->count("Death"), 1u);
}

// --- the pose ---

TEST_F(AnimatorTest, TracksPoseTheTransformAndTheSpriteLinearlyOrStepped) {
    auto clip = ClipBuilder("Hop", 1)
                    .positionY({{0, 0}, {0.5f, 1}, {1, 0}})
                    .scale({{0, {1, 1, 1}}, {1, {2, 0.5f, 1}}})
                    .rotationZ({{0, 0}, {1, 90}})
                    .color({{0, Color::white()}, {0.5f, {1, 0, 0, 1}}}, Interpolation::Stepped)
                    .sprites({{0, "sprites/a.svg"}, {0.25f, "sprites/b.svg"}})
                    .dissolve({{0, 1}, {1, 0}})
                    .build();
    auto& a = make(single(clip));
    Object& o = a.gameObject();
    o.setLocalPosition({3, 0, 0});  // untracked axes are left alone
    frames(4);                      // 0.25 s
    // At a quarter of the clip the linear tracks give: dissolve 1 - 0.25 = 0.75, y halfway from 0
    // to its peak at 0.5, scale 1 + 0.25 = 1.25 and 1 - 0.125 = 0.875, rotation 90 / 4 = 22.5.
    EXPECT_FLOAT_EQ(sprite->dissolve, 0.75f);
    EXPECT_FLOAT_EQ(o.localPosition().x, 3);
    EXPECT_FLOAT_EQ(o.localPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(o.localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(o.localScale().y, 0.875f);
    EXPECT_NEAR(o.localEulerAngles().z, 22.5f, 1e-3);
    // A stepped track holds its last key until the next one is reached. Blended linearly, the
    // colour would be halfway to red by now.
    EXPECT_EQ(sprite->color, Color::white());
    // The sprite key at 0.25 already applies on the frame that lands exactly on it.
    EXPECT_EQ(sprite->sprite, "sprites/b.svg");
    frames(4);  // 0.5 s: the stepped colour switches
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 1));
    frames(12);  // past the end of a clip that does not loop: held at its last keys
    EXPECT_FLOAT_EQ(o.localPosition().y, 0);
    EXPECT_FLOAT_EQ(o.localScale().x, 2);
    EXPECT_FLOAT_EQ(sprite->dissolve, 0);
}

TEST_F(AnimatorTest, AFlipAboutXSurvivesATrackThatOnlyTurnsAboutZ) {
    auto& a = make(single(ClipBuilder("Tilt", 1).loop().rotationZ({{0, 0}, {1, 40}}).build()));
    Object& o = a.gameObject();
    o.setLocalEulerAngles({180, 0, 0});  // the mirrored world
    // Half of the track, so 20 of its 40 degrees.
    frames(8);
    // The same rotation as x 180 then z 20, however the quaternion decomposes.
    Vec3 expected = Quat::euler(180, 0, 20) * Vec3{1, 0, 0};
    // Comparing a turned vector avoids the angles themselves, since the same rotation can be
    // written with different x, y and z angles.
    Vec3 actual = o.localRotation() * Vec3{1, 0, 0};
    EXPECT_TRUE(Vec3::approx(actual, expected)) << actual.x << "," << actual.y << "," << actual.z;
}

TEST_F(AnimatorTest, SteadyStateStepsAllocateNothing) {
    auto clip = ClipBuilder("Walk", 0.25f).loop()
                    .positionY({{0, 0}, {0.125f, 0.1f}, {0.25f, 0}})
                    .alpha({{0, 1}, {0.125f, 0.5f}})
                    .sprites({{0, "sprites/walk_1_with_a_long_name.svg"},
                              {0.125f, "sprites/walk_2_with_a_long_name.svg"}})
                    .event(0.1f, "Step")
                    .build();
    struct Ticker : StateBehaviour {
        int ticks = 0;
        void onStateUpdate(Animator&) override { ++ticks; }
    };
    auto graph = GraphBuilder().trigger("Hit").state("Walk", clip).behaviour<Ticker>()
                     .state("Hit", clip).transition("Walk", "Hit").when("Hit").transition("Hit", "Walk").exitTime(1)
                     .build();
    // Receives the Step events, so that calling event handlers is part of what is measured.
    struct Counter : Component { int steps = 0; };
    std::vector<Animator*> animators;
    for (int i = 0; i < 20; ++i) {
        Animator& a = make(graph);
        auto& c = a.gameObject().add<Counter>();
        a.registerEvent("Step", c, [&c] { ++c.steps; });
        animators.push_back(&a);
    }
    auto& system = *world.system<AnimationSystem>();
    frames(20);  // the first pass through everything may grow buffers
    // Takes every animator through the Hit state and back once before counting, so that first-time
    // growth on that path is over as well.
    for (Animator* a : animators) a->setTrigger("Hit");
    frames(20);
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 60; ++i) {
        // The Hit clip lasts 0.25 s, or 4 steps, so the animators are back in Walk before the next
        // trigger. The measured steps therefore include transitions, loops, events and behaviours.
        if (i % 10 == 0)
            for (Animator* a : animators) a->setTrigger("Hit");
        // Called directly and not through a world frame, so that allocations made by the rest of
        // the world do not count.
        system.animate(world);
    }
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace

TEST_F(AnimatorTest, ColourKeysComeCloserToWhiteAtALowerStrengthAndFadesStayAsAuthored) {
    struct Case {
        float strength;
        // Each channel is moved towards 1: 1 - (1 - key) * strength. At 0.3 green becomes 1 - 0.6
        // * 0.3 = 0.82 and blue 1 - 0.8 * 0.3 = 0.76. At 0 the colour is plain white, while alpha
        // stays 0.5 throughout.
        Color expected;
    } cases[] = {{1, {1, 0.4f, 0.2f, 0.5f}}, {0.3f, {1, 0.82f, 0.76f, 0.5f}}, {0, {1, 1, 1, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        // Set on the system, so it applies to the animators it steps and not to one clip.
        world.system<AnimationSystem>()->colorKeyStrength = c.strength;
        auto& a = make(single(ClipBuilder("Hurt", 1).color({{0, {1, 0.4f, 0.2f, 0.5f}}}, Interpolation::Stepped).build()));
        frames(2);
        EXPECT_NEAR(sprite->color.r, c.expected.r, 1e-5);
        EXPECT_NEAR(sprite->color.g, c.expected.g, 1e-5);
        EXPECT_NEAR(sprite->color.b, c.expected.b, 1e-5);
        EXPECT_FLOAT_EQ(sprite->color.a, 0.5f) << "alpha is a fade, not a flash";
        world.destroy(a.gameObject());
    }
}

// A recycled copy registers its events at each life, onCreate being run again; names longer than a
// short string holds must not cost an allocation each time.
TEST_F(AnimatorTest, ACopyMadeReadyRegistersItsLongEventNamesAtEveryLifeWithoutAllocating) {
    struct Portal : Cloneable<Portal> {
        int opened = 0;
        void onCreate() override {
            // Runs again each time a copy is brought to life, which makes this the registration
            // whose cost is measured.
            gameObject().get<Animator>()->registerEvent("SpawnDespawnHandTime", *this, [this] { ++opened; });
        }
    };
    auto graph = single(ClipBuilder("Open", 1).event(0.125f, "SpawnDespawnHandTime").build());
    auto portal = [graph](Object& root) {
        root.add<Animator>().graph = graph;
        root.add<Portal>();
    };
    const Template warmUp{"Warm-up Portal", portal, true};
    const Template ahead{"Portal Made Ahead", portal, true};
    // One copy is enough because the lives below follow one another, each ending before the next
    // begins.
    world.prewarm(ahead, 1);
    auto life = [&](const Template& t) {
        Object& o = world.instantiate(t);
        frames(4);
        // The event at 0.125 s falls on the second of the four frames. Exactly 1 means that the
        // count started again from 0 and that no handler from an earlier life is still registered.
        EXPECT_EQ(o.get<Portal>()->opened, 1);
        world.destroy(o);
        // Lets the world finish the removal before the next life asks for a copy.
        frames(1);
    };
    // The world's own lists grow with the lives of a twin that was not made ahead.
    life(warmUp);
    life(warmUp);
    // Counting starts only after the warm-up lives, so that the three lives below have to manage
    // without a single allocation.
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 3; ++i) life(ahead);
    EXPECT_EQ(allocations.count(), 0u);
}
