// Particle systems: emission, ageing and recycling in a fixed pool, seeded randomness, shapes,
// simulation space, colour over life, and collisions reported through the overlap query.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/collider_overlap_query.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/null_render_backend.hpp"
#include "engine/render/render_system.hpp"
#include "support/allocation_counter.hpp"
#include "support/log_capture.hpp"
#include "support/recording_backend.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;
using testing_support::RecordingBackend;

namespace {

// Sixteen frames make one second, so a rate of 16 gives one particle per frame and the counts
// below can be read as frames.
constexpr double kStep = 1.0 / 16;  // exact in binary, so emission counts are exact

// A world with a camera and an empty object at the origin that receives the particle system under
// test. The constructor leaves the component out so that a test can first change the world, for
// example its seed or the emitter's rotation.
struct ParticleScene {
    ParticleScene() {
        world.emplaceSystem<RenderSystem>(backend);
        world.create("Main Camera").add<Camera>();
        emitterObject = &world.create("Sparks");
    }
    // The component is added after its settings are made, as a template would build it.
    ParticleSystem& add(const std::function<void(ParticleSystem&)>& setUp) {
        ParticleSystem proto;
        setUp(proto);
        // The component is built from the prototype, which ends with this call. Later changes to
        // settings must go through the returned reference.
        return emitterObject->add<ParticleSystem>(proto);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.frame(kStep);
    }
    RecordingBackend backend;
    World world;
    Object* emitterObject = nullptr;
};

// A lifetime of 100 seconds outlasts the runs in these tests, so unless particles are cleared or
// killed, the particle count equals the number emitted. At rate 16 that is one per frame.
void longLived(ParticleSystem& ps) {
    ps.startLifetime = {100, 100};
    ps.rateOverTime = 16;
    ps.duration = 4;
}

}  // namespace

TEST(ParticleEmission, RateAndBurstsEachCycle) {
    ParticleScene scene;
    auto& ps = scene.add([](ParticleSystem& p) {
        longLived(p);
        p.duration = 1;
        p.bursts = {{0.5f, 5}};
    });
    EXPECT_TRUE(ps.isPlaying());
    // Eight frames bring the cycle to exactly 0.5, where the burst is due. It belongs to the frame
    // that starts at that moment, not to the one that ends there, so the count is still 8.
    scene.run(8);  // half a second: 8 from the rate, the burst not yet
    EXPECT_EQ(ps.particleCount(), 8);
    scene.run(8);  // the rest of the cycle: 8 more and the burst
    // 8 + 8 from the rate and 5 from the burst make 21; the second cycle adds the same again for
    // 42.
    EXPECT_EQ(ps.particleCount(), 21);
    scene.run(16);  // a looping system bursts again in its second cycle
    EXPECT_EQ(ps.particleCount(), 42);
}

// Emitting and playing end at different times: emission stops with the duration, while playing
// goes on until the pool is empty.
TEST(ParticleEmission, OneShotStopsEmittingThenStopsPlayingWhenTheLastParticleDies) {
    ParticleScene scene;
    auto& ps = scene.add([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 0.5f;
        p.rateOverTime = 16;
        p.startLifetime = {0.25f, 0.25f};
    });
    // Eight frames use up the whole duration of 0.5 seconds. Particles live 0.25 seconds, or four
    // frames, so the latest ones are still there.
    scene.run(8);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    // Four frames cover the life of the last particle and the fifth is a margin.
    scene.run(5);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    ps.play();  // plays again from the start
    scene.run(1);
    EXPECT_EQ(ps.particleCount(), 1);
}

TEST(ParticleEmission, StopLetsParticlesLiveOutClearingOrSwitchingOffRemovesThem) {
    ParticleScene scene;
    auto& ps = scene.add(longLived);
    scene.run(4);
    ps.stop();
    scene.run(4);
    // Still the four from before the stop: none were added and none have aged out.
    EXPECT_EQ(ps.particleCount(), 4);
    EXPECT_TRUE(ps.isPlaying());
    ps.stop(/*clearParticles=*/true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());

    ps.play();
    scene.run(4);
    // The count must drop inside this call, because no frame runs before it is checked.
    scene.emitterObject->setActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    scene.emitterObject->setActive(true);  // plays on enable, from nothing
    scene.run(1);
    EXPECT_EQ(ps.particleCount(), 1);
}

// The pool is pushed far past its capacity for 200 frames, and its address, its size and the
// allocation count must all stay put. A list that grew, even once, would show up in one of them.
TEST(ParticlePool, DeadParticlesAreRecycledWithoutGrowingOrAllocating) {
    ParticleScene scene;
    auto& ps = scene.add([](ParticleSystem& p) {
        p.capacity = 50;
        // At 1/16 second a frame this asks for 125 particles each time, against 50 slots; the
        // surplus has to be dropped rather than stored.
        p.rateOverTime = 2000;  // far more than the pool holds
        p.startLifetime = {0.1f, 0.3f};
        p.bursts = {{0, 30}};
        p.duration = 0.5f;
        p.gravity = {0, -9.8f};
    });
    // Keeping a record of the draws could allocate in the test's own backend and spoil the count.
    scene.backend.record = false;
    scene.run(20);  // buffers of the world and the renderer have grown by now
    const Particle* slots = ps.particles();
    // Counting starts here, after the warm-up, so first-time growth is left out.
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 200; ++i) {
        scene.world.frame(kStep);
        ASSERT_LE(ps.particleCount(), 50);
    }
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(ps.poolSize(), 50u);
    EXPECT_EQ(ps.particles(), slots);
    EXPECT_EQ(ps.particleCount(), 50);  // saturated: dead slots are refilled at once
}

// Each call builds its own world, so the seed is the one thing that differs between runs. The
// floats are compared exactly: the same seed must repeat the same draws in the same order.
TEST(ParticleRandomness, SameSeedSameParticlesOtherSeedOthers) {
    auto positions = [](uint64_t seed) {
        ParticleScene scene;
        // Seeded before the component is added, so that no random number is drawn from another
        // sequence first.
        scene.world.random().setSeed(seed);
        auto& ps = scene.add([](ParticleSystem& p) {
            longLived(p);
            p.shape = EmitShape::Circle;
            p.radius = 2;
        });
        scene.run(10);
        std::vector<float> out;
        for (int i = 0; i < ps.particleCount(); ++i) {
            out.push_back(ps.particles()[i].position.x);
            out.push_back(ps.particles()[i].velocity.y);
            out.push_back(ps.particles()[i].size);
        }
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

// With a cone angle of 0 the particles share one direction, so their mean must match the emitter's
// up axis closely. A turn of 90 degrees about z takes up to left, and 180 about x takes it to
// down.
TEST(ParticleMotion, ShapesAimWhereTheEmitterPoints) {
    struct Case {
        const char* name;
        EmitShape shape;
        Vec3 euler;
        Vec2 expectedDirection;  // (0,0): any direction
    };
    const Case cases[] = {
        {"cone up", EmitShape::Cone, {0, 0, 0}, {0, 1}},
        {"cone turned left", EmitShape::Cone, {0, 0, 90}, {-1, 0}},
        {"cone in the mirrored world", EmitShape::Cone, {180, 0, 0}, {0, -1}},
        {"point", EmitShape::Point, {0, 0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleScene scene;
        scene.emitterObject->setEulerAngles(c.euler);
        auto& ps = scene.add([&](ParticleSystem& p) {
            longLived(p);
            p.shape = c.shape;
            p.coneAngle = 0;
            p.startSpeed = {2, 2};
        });
        scene.run(32);
        ASSERT_EQ(ps.particleCount(), 32);
        Vec2 sum;
        for (int i = 0; i < ps.particleCount(); ++i) {
            const Particle& p = ps.particles()[i];
            EXPECT_NEAR(p.velocity.length(), 2, 1e-4f);
            sum += p.velocity.normalized();
        }
        const Vec2 mean = sum / 32.0f;
        // A zero vector marks the case without a set direction. Unit vectors spread all around
        // largely cancel out, so their mean is short, while a shared direction would give a length
        // near 1.
        if (c.expectedDirection == Vec2{}) {
            EXPECT_LT(mean.length(), 0.5f);  // spread all around
        } else {
            EXPECT_NEAR(mean.x, c.expectedDirection.x, 1e-4f);
            EXPECT_NEAR(mean.y, c.expectedDirection.y, 1e-4f);
        }
    }
}

TEST(ParticleMotion, CircleShapeStartsParticlesOnItsDisc) {
    ParticleScene scene;
    auto& ps = scene.add([](ParticleSystem& p) {
        longLived(p);
        p.shape = EmitShape::Circle;
        p.radius = 1.5f;
        // Without speed the particles stay where they were emitted, so after 32 frames their
        // positions still show the starting points.
        p.startSpeed = {0, 0};
    });
    scene.run(32);
    float farthest = 0;
    for (int i = 0; i < ps.particleCount(); ++i) farthest = std::max(farthest, ps.particles()[i].position.length());
    EXPECT_LE(farthest, 1.5f + 1e-4f);
    // The upper bound alone would also pass if every particle started at the centre.
    EXPECT_GT(farthest, 0.5f);
}

TEST(ParticleMotion, GravityPullsAndTimeScaleZeroFreezes) {
    ParticleScene scene;
    auto& ps = scene.add([](ParticleSystem& p) {
        longLived(p);
        p.rateOverTime = 0;
        p.startSpeed = {0, 0};
        p.gravity = {0, -8};
    });
    ps.emit(1);
    scene.run(16);  // one second
    // Each frame adds -8 / 16 = -0.5 to the velocity, and sixteen of them make -8.
    EXPECT_NEAR(ps.particles()[0].velocity.y, -8, 1e-3f);
    scene.world.clock().timeScale = 0;
    const Vec2 frozen = ps.particles()[0].position;
    scene.run(16);
    // Exact equality is meant: with a time scale of 0 the frames still run, but they must not move
    // the particle at all.
    EXPECT_EQ(ps.particles()[0].position, frozen);
}

TEST(ParticleMotion, LocalParticlesMoveWithTheEmitterWorldParticlesStayBehind) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleScene scene;
        auto& ps = scene.add([&](ParticleSystem& p) {
            longLived(p);
            p.rateOverTime = 0;
            p.startSpeed = {0, 0};
            p.simulationSpace = space;
        });
        // Emitted while the emitter is still at the origin and before it moves, which is what lets
        // the two spaces give different results.
        ps.emit(1);
        scene.emitterObject->setPosition({2, 0, 0});
        scene.run(1);
        ASSERT_FALSE(scene.backend.calls.empty());
        const auto& quad = scene.backend.calls.back().vertices;
        const float centreX = (quad[0].position.x + quad[1].position.x) / 2;
        // Canvas x is 960 + 100 * 2 = 1160 for a particle carried along, and 960 for one left at
        // the origin.
        EXPECT_NEAR(centreX, space == SimulationSpace::Local ? 1160 : 960, 1e-3f);
    }
}

TEST(ParticleLook, ColourStartsAsSetAndFadesOverLife) {
    ParticleScene scene;
    auto& ps = scene.add([](ParticleSystem& p) {
        p.rateOverTime = 0;
        p.startLifetime = {1, 1};
        p.sprite = "sprites/spark.svg";
    });
    // Changed after the component was added, so this also shows that emission reads the current
    // colour.
    ps.startColor = Color(1, 0.2f, 0.2f, 1);  // damage tint set on the instance
    ps.emit(1);
    scene.run(8);  // half its life
    // This reference points into the recorded calls, so its checks have to come before the next
    // run.
    const auto& d = scene.backend.calls.back();
    EXPECT_NE(d.texture, 0u);
    EXPECT_NEAR(d.vertices[0].color.g, 0.2f, 1e-5f);
    // At age 0.5 of a lifetime of 1 the alpha has gone from 1 to 0.5, while green keeps its 0.2.
    EXPECT_NEAR(d.vertices[0].color.a, 0.5f, 1e-5f);
    scene.run(8);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(scene.backend.textureRequests.size(), 1u);  // the sprite is looked up once
}

TEST(ParticleLook, ACopyTakesTheSetUpButNoParticles) {
    ParticleScene scene;
    auto& ps = scene.add([](ParticleSystem& p) {
        longLived(p);
        p.startColor = Color(0, 1, 0, 1);
    });
    scene.run(3);
    Object& copy = scene.world.clone(*scene.emitterObject);
    auto* cps = copy.get<ParticleSystem>();
    ASSERT_NE(cps, nullptr);
    EXPECT_EQ(cps->particleCount(), 0);
    EXPECT_EQ(cps->startColor, ps.startColor);
    // One frame gives the copy one particle of its own, so it plays without being told to and
    // counts from the start.
    scene.run(1);
    EXPECT_EQ(cps->particleCount(), 1);
}

// --- collisions ---

namespace {

// Stands in for the physics layer: every marked object is a circle of radius 0.5 at its position.
struct FakeOverlaps : OverlapQuery {
    std::vector<Object*> colliders;
    int queries = 0;
    void overlapCircle(Vec2 centre, float radius, std::vector<Object*>& hits) override {
        ++queries;
        // Two circles meet when their centres are no further apart than the sum of the radii; just
        // touching counts. Hits are appended and the list is not cleared here.
        for (Object* o : colliders)
            if (Vec2::distance(o->position().xy(), centre) <= radius + 0.5f) hits.push_back(o);
    }
};

// Carries no data; its presence is what the filter in cloud() looks for to tell the character from
// a rock with the same tag.
struct CharacterMarker : Component {};

// Adds the fake query to the scene, with two objects tagged "Player" of which one has the marker.
// The character starts 10 units away, out of reach until a test moves it.
struct PoisonScene : ParticleScene {
    PoisonScene() {
        world.emplaceSystem<OverlapQueryHook>(&overlaps);
        player = &world.create("character");
        player->tag = "Player";
        player->add<CharacterMarker>();
        player->setPosition({10, 0, 0});
        bystander = &world.create("rock");
        bystander->tag = "Player";
        overlaps.colliders = {player, bystander, emitterObject};
    }
    // Particles stay at the emitter for lack of speed, so contact depends on where the test puts
    // the other objects. Each report is appended to touches, which makes its length the number of
    // reports.
    ParticleSystem& cloud(bool kill = false) {
        return add([&](ParticleSystem& p) {
            longLived(p);
            p.startSpeed = {0, 0};
            p.collision.enabled = true;
            p.collision.tag = "Player";
            p.collision.accepts = [](const Object& o) { return o.get<CharacterMarker>() != nullptr; };
            p.collision.onCollision = [this](Object& o) { touches.push_back(&o); };
            p.collision.killParticle = kill;
        });
    }
    FakeOverlaps overlaps;
    Object* player = nullptr;
    Object* bystander = nullptr;
    std::vector<Object*> touches;
};

}  // namespace

TEST(ParticleCollision, TouchedObjectIsReportedOncePerFrameWhateverTheParticleCount) {
    PoisonScene scene;
    scene.bystander->setPosition({0, 0, 0});  // right tag but no character component
    auto& ps = scene.cloud();
    scene.run(8);
    EXPECT_TRUE(scene.touches.empty());  // the character is far away; the emitter itself never counts

    scene.player->setPosition({0.3f, 0, 0});
    scene.touches.clear();
    scene.run(3);
    // The 8 earlier particles and 3 new ones are all in reach of the character, yet three frames
    // give three reports and not one per particle.
    EXPECT_EQ(ps.particleCount(), 11);
    EXPECT_EQ(scene.touches, (std::vector<Object*>{scene.player, scene.player, scene.player}));
}

TEST(ParticleCollision, ParticlesThatTouchCanDie) {
    PoisonScene scene;
    scene.player->setPosition({0, 0, 0});
    auto& ps = scene.cloud(/*kill=*/true);
    scene.run(4);
    // Zero left after four frames means that a particle is tested in the same frame that emits it.
    // One is born, touches and dies in each frame, which gives the four reports below.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(scene.touches.size(), 4u);
}

TEST(ParticleCollision, WithoutAnOverlapQueryNothingCollidesAndOneLineSaysSo) {
    testing_support::LogCapture log;
    ParticleScene scene;
    auto& ps = scene.add([](ParticleSystem& p) {
        longLived(p);
        p.collision.enabled = true;
        p.collision.onCollision = [](Object&) { FAIL() << "no query, no collision"; };
    });
    scene.run(5);
    // The particles live on as usual, and the five frames share a single log line.
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_EQ(log.count("particles of Sparks collide with nothing: this world has no overlap query"), 1u);
}

TEST(ParticleCollision, WorldCollidersAnswerThroughTheColliderQuery) {
    ParticleScene scene;
    scene.world.emplaceSystem<PhysicsSystem>();
    scene.world.emplaceSystem<ColliderOverlapQuery>(scene.world);
    Object& character = scene.world.create("character");
    character.tag = "Player";
    // The circle's near edge is at 0.55 - 0.5 = 0.05, inside the touch radius of 0.1 around a
    // particle at the origin.
    character.setPosition({0.55f, 0, 0});
    auto& body = character.add<CircleCollider2D>();
    body.isTrigger = true;
    body.radius = 0.5f;
    Object& wall = scene.world.create("wall");
    wall.add<BoxCollider2D>().size = {4, 4};  // overlaps the cloud too, but is not tagged "Player"

    int touches = 0;
    auto& ps = scene.add([&](ParticleSystem& p) {
        longLived(p);
        p.startSpeed = {0, 0};
        p.startSize = {0.2f, 0.2f};  // touch radius 0.1: reaches the circle 0.05 away
        p.collision.enabled = true;
        p.collision.tag = "Player";
        p.collision.onCollision = [&](Object& o) {
            EXPECT_EQ(&o, &character);
            ++touches;
        };
    });
    scene.run(2);
    EXPECT_EQ(touches, 2);
    // The collider is switched off in place, so the query has to notice its state and not just its
    // position.
    body.setEnabled(false);
    scene.run(2);
    EXPECT_EQ(touches, 2);
    // Four frames, four particles: those that touched were kept.
    EXPECT_EQ(ps.particleCount(), 4);
}

// A copy made by prewarm must live its first life without allocating. The twin template runs the
// same set-up beforehand, which grows the shared lists without using up the copy under test.
TEST(ParticleRecycling, ACopyMadeAheadIsReadyForItsFirstLifeAndDraw) {
    NullRenderBackend backend;  // draws nothing and allocates nothing itself
    World world;
    world.emplaceSystem<RenderSystem>(backend);
    world.create("Main Camera").add<Camera>();
    auto sparks = [](Object& root) {
        auto& p = root.add<ParticleSystem>();
        p.capacity = 40;
        p.bursts = {{0, 40}};
        p.looping = false;
        // Copying such a path into a fresh string during the counted life would show up as an
        // allocation.
        p.sprite = "sprites/effects/spark.svg";  // a path longer than a short string holds
    };
    const Template warmUp{"Warm-up Sparks", sparks, true};
    const Template ahead{"Sparks Made Ahead", sparks, true};
    world.prewarm(ahead, 1);
    auto life = [&](const Template& t) {
        Object& o = world.instantiate(t);
        for (int i = 0; i < 2; ++i) world.frame(kStep);
        EXPECT_EQ(o.get<ParticleSystem>()->particleCount(), 40);
        world.destroy(o);
        // One more frame after destroy, so that the removal is carried out within the same life
        // and is counted with it.
        world.frame(kStep);
    };
    // The world's and the renderer's lists grow with the lives of a twin that was not made ahead.
    life(warmUp);
    life(warmUp);
    const uint64_t drawsBefore = backend.counts().drawCalls;
    testing_support::AllocationCounter allocations;
    life(ahead);
    EXPECT_EQ(allocations.count(), 0u);
    // Guards against an empty success: no allocations would prove little if nothing had been
    // drawn.
    EXPECT_GT(backend.counts().drawCalls, drawsBefore);
}

TEST(ParticleCollision, AFirstCloudAmongManyCollidersFindsItsRoomMadeAhead) {
    NullRenderBackend backend;
    World world;
    world.emplaceSystem<RenderSystem>(backend);
    world.emplaceSystem<PhysicsSystem>();
    world.emplaceSystem<ColliderOverlapQuery>(world);
    world.create("Main Camera").add<Camera>();
    // A busy fight: many colliders about, a score of them within the cloud, one of them the character.
    for (int i = 0; i < 300; ++i) {
        Object& o = world.create("shot");
        // The first 20 sit on the emitter and the others start at x = 70. Number 7, the tagged
        // one, is among the first 20, so the query returns many hits and the tag leaves one.
        o.setPosition(i < 20 ? Vec3{0, 0, 0} : Vec3{50.0f + i, 0, 0});
        o.add<CircleCollider2D>().isTrigger = true;
        if (i == 7) o.tag = "Player";
    }
    Object& emitter = world.create("Poison");
    ParticleSystem proto;
    longLived(proto);
    // Keeps the cloud silent through the three warm-up frames, which settle the world's own lists
    // but give the particle system nothing to collide.
    proto.playOnEnable = false;
    proto.startSpeed = {0, 0};
    proto.collision.enabled = true;
    proto.collision.tag = "Player";
    int touches = 0;
    proto.collision.onCollision = [&touches](Object&) { ++touches; };
    auto& cloud = emitter.add<ParticleSystem>(proto);
    for (int i = 0; i < 3; ++i) world.frame(kStep);

    // Its first puffs come long after it was made, mid-fight.
    testing_support::AllocationCounter allocations;
    cloud.play();
    cloud.emit(20);
    for (int i = 0; i < 3; ++i) world.frame(kStep);
    EXPECT_EQ(allocations.count(), 0u);
    // One report per frame for the single tagged object, however many particles and colliders
    // overlap.
    EXPECT_EQ(touches, 3);
}
