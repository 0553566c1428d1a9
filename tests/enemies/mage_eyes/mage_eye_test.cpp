/*
 * Checks the mage's eyes and hands and the spawner that sends them out, by running the scene frame
 * by frame and measuring times and positions. Each test takes a creature from its pool, or lets
 * the spawner do so, waits for a change of state, and notes the time at that moment to measure
 * what follows. Random durations are checked against their limits, with the seed set where a test
 * needs particular draws. Small helper components move the character late in the frame and record
 * what a beam touches.
 */
#include "enemies/clockwork/steampunk_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/mage_eyes/mage_eye.hpp"
#include "game/enemies/mage_eyes/mage_eye_laser.hpp"
#include "game/enemies/mage_eyes/mage_hand.hpp"
#include "game/spawning/hand_eye_spawner.hpp"

#include <gtest/gtest.h>

using steampunktest::SteampunkFixture;

namespace {

// Moves the character after everything else's frame update: it was made last.
class LateMover : public eng::Component {
public:
    eng::Ref<eng::Object> target;
    float step = 0;
    void update() override {
        if (target) target->translate({0, step, 0});
    }
};

// Remembers what touched its object.
class Touched : public eng::Component {
public:
    std::string by;
    void onTriggerEnter(eng::Collider& other) override { by = other.gameObject().name; }
};

class MageEyes : public SteampunkFixture {};

}  // namespace

TEST_F(MageEyes, BackInItsPoolFiveAndAHalfToSevenAndAHalfSecondsAfterItStopsTracking) {
    double shortest = 1e9, longest = 0;
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        // A different seed for each round varies the drawn beam time while keeping every run of
        // the test the same.
        world->random().setSeed(seed);
        eng::Object& eye = handOut("MageEye", {6, 0, 0});
        auto* cs = eye.get<game::MageEye>();
        // Attack mode marks the moment the eye stops following, and the time to its return is
        // measured from here.
        ASSERT_TRUE(runUntil([&] { return cs->AttackMode; }, 5));
        const double still = now();
        const float y = eye.position().y;
        // The character jumps three units up, so an eye that still followed would change its
        // height and fail the check below.
        player->setPosition({-30, 5, 0});  // it no longer follows
        ASSERT_TRUE(runUntil([&] { return !eye.activeSelf(); }, 9));
        EXPECT_FLOAT_EQ(eye.position().y, y);
        const double gone = now() - still;
        EXPECT_GE(gone, 5.5 - 0.03);
        EXPECT_LE(gone, 7.5 + 0.03);
        shortest = std::min(shortest, gone);
        longest = std::max(longest, gone);
        EXPECT_FALSE(cs->EyeLaser->activeSelf());
        // The character goes back to its usual height, so the next eye starts under the same
        // conditions.
        player->setPosition({-30, 2, 0});
    }
    EXPECT_GT(longest - shortest, 0.3);  // the beam's own time is drawn each time
}

TEST_F(MageEyes, ItKeepsToWhereTheCharacterMovedInThatSameFrame) {
    eng::Object& eye = handOut("MageEye", {6, 2, 0});
    // At 60 frames a second this allows about 1.67 units a frame, far more than the 0.05 the mover
    // adds.
    eye.get<game::MageEye>()->speed = 100;  // it catches up within a frame
    auto& mover = world->create("Mover").add<LateMover>();
    mover.target = player;
    mover.step = 0.05f;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        // An eye that followed before the mover ran would trail by the mover's step of 0.05, five
        // hundred times the tolerance.
        EXPECT_NEAR(eye.position().y, player->position().y, 1e-4f);
        EXPECT_FLOAT_EQ(eye.position().x, 6);
    }
}

TEST_F(MageEyes, ItsBeamHurtsAsAnEnemyShotFromTheEyeToTheLeftEdge) {
    eng::Object& eye = handOut("MageEye", {6, 2, 0});
    eng::Object* beam = eye.get<game::MageEye>()->EyeLaser.get();
    ASSERT_NE(beam, nullptr);
    ASSERT_TRUE(runUntil([&] { return beam->activeSelf(); }, 6));
    EXPECT_EQ(beam->tag, "Enemy proyectile");
    EXPECT_TRUE(beam->get<game::MageEyeLaser>()->eyeIsFiring);
    // Shot out across the screen once it has charged: it reaches where the character flies.
    seconds(1.0);
    // The target appears only now, ten units to the left at the eye's own height, in the path of a
    // beam that is already out.
    eng::Object& target = box("Target", "Player", {eye.position().x - 10, eye.position().y, 0}, {0.5f, 0.5f});
    auto& touched = target.add<Touched>();
    frames(3);
    // The name is filled in by the trigger callback, so this shows that the beam's collider itself
    // reaches that far, not only its picture.
    EXPECT_EQ(touched.by, beam->name);
}

TEST_F(MageEyes, ItsBeamSoundsAndSparksForAsLongAsItBurnsAndBothStopAsItFades) {
    world->random().setSeed(3);
    eng::Object& eye = handOut("MageEye", {6, 2, 0});
    // The laser object is checked before its component is asked for, so a missing one fails the
    // assertion below instead of being dereferenced.
    auto* laser = eye.get<game::MageEye>()->EyeLaser.get() ? eye.get<game::MageEye>()->EyeLaser->get<game::MageEyeLaser>()
                                                            : nullptr;
    ASSERT_NE(laser, nullptr);
    eng::Object* beam = &laser->gameObject();
    ASSERT_TRUE(runUntil([&] { return beam->activeSelf(); }, 6));
    auto* voice = beam->get<eng::AudioSource>();
    auto* look = beam->get<eng::Animator>();
    eng::ParticleSystem* sparks = laser->LaserParticles.get();
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(look, nullptr);
    ASSERT_NE(sparks, nullptr);
    ASSERT_TRUE(runUntil([&] { return look->isInState("Fire"); }, 1));
    frames(2);  // the firing clip's first call, then the sparks' first step
    const double lit = now();
    int silentFrames = 0, dullFrames = 0;
    // The five-second limit ends the loop even if the beam never reaches its fading state.
    while (!look->isInState("Fade") && now() - lit < 5) {
        // A bool adds 0 or 1, so the two totals are the frames in which the sound or the sparks
        // were missing; a single gap fails the test.
        silentFrames += !voice->isPlaying();
        dullFrames += !sparks->isEmitting() || sparks->particleCount() == 0;
        frames(1);
    }
    EXPECT_GE(now() - lit, 1.0);  // longer than one play of the sound
    EXPECT_EQ(silentFrames, 0);
    EXPECT_EQ(dullFrames, 0);
    // The loop has just ended on the first frame seen in the fading state, so both must already
    // have stopped by then.
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_FALSE(sparks->isEmitting());
}

namespace {

class MageHands : public SteampunkFixture {};

}  // namespace

TEST_F(MageHands, ItFollowsTheCharacterHeightWhileItsMissileFlies) {
    player->setPosition({-30, 4, 0});
    eng::Object& hand = handOut("MageHand", {6, 0, 0});
    // The hand's pace in units a second is the product of the two fields.
    const float speed = hand.get<game::MageHand>()->speed * hand.get<game::MageHand>()->acceleration;
    eng::Object* missile = nullptr;
    ASSERT_TRUE(runUntil([&] { return (missile = firstOut("MageMissle")) != nullptr; }, 5));
    // The missile is seen only after the frame that threw it, so the throw is dated one frame
    // back.
    const double thrown = now() - enemytest::kFrame;
    EXPECT_LT((missile->position() - hand.position()).length(), 0.1f);
    player->setPosition({-30, -3, 0});
    for (int i = 0; i < 30; ++i) {
        const float before = hand.position().y;
        frames(1);
        // Each frame the hand sinks by its full step or, when less is left, by the rest of the way
        // to -3, which is `before + 3`. At height 1 that rest is 4; at -2.9 it is 0.1, and the
        // hand must stop there without overshooting.
        EXPECT_NEAR(before - hand.position().y, std::min(speed / 60.0f, before + 3), 1e-3f);
        EXPECT_TRUE(missile->activeSelf());
    }
    ASSERT_TRUE(runUntil([&] { return !hand.activeSelf(); }, 3));
    EXPECT_NEAR(now() - thrown, 2.0, 0.05);
}

namespace {

class HandEyeSpawning : public SteampunkFixture {
protected:
    // The spawner may send out either kind, so both pools are counted together, and a total of 1
    // also means that the two are not out at once.
    size_t partsOut() { return out("MageEye") + out("MageHand"); }
};

}  // namespace

TEST_F(HandEyeSpawning, TheNextHandOrEyeComesThreeToSixSecondsAfterTheLastHasGoneAndNoneOnceTheHouseIsOut) {
    eng::Object& place = world->create("Enemy Spawner Hand");
    place.setPosition({6, 0, 0});
    place.add<game::HandEyeSpawner>();
    const double start = now();
    ASSERT_TRUE(runUntil([&] { return partsOut() == 1; }, 5));
    // The first one has a wait of its own, four seconds from the start.
    EXPECT_NEAR(now() - start, 4.0, 0.05);
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(runUntil([&] { return partsOut() == 0; }, 12));
        const double gone = now();
        ASSERT_TRUE(runUntil([&] { return partsOut() == 1; }, 7));
        EXPECT_GE(now() - gone, 3.0 - 0.03);
        EXPECT_LE(now() - gone, 6.0 + 0.03);
    }
    // The flag is set while a hand or an eye is still out: that one finishes its turn. The ten
    // quiet seconds that follow are longer than the longest wait of six, so a late arrival would
    // be caught.
    stats->spawnHouse = true;
    ASSERT_TRUE(runUntil([&] { return partsOut() == 0; }, 12));
    EXPECT_FALSE(runUntil([&] { return partsOut() > 0; }, 10));
}
