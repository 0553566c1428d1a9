// The bunny's animation graph as the game's code drives it through its parameters.

#include "content/common/character_animation.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// A body with a sprite and an animator on the character's graph, without the game's code: the
// tests set the parameters themselves. SetUp already runs a little time, so the graph is in its
// first state when a test begins.
struct Bunny : ::testing::Test {
    World world;
    Object* body = nullptr;
    Animator* animator = nullptr;
    SpriteRenderer* sprite = nullptr;
    void SetUp() override {
        world.emplaceSystem<AnimationSystem>();
        body = &world.create("Character");
        sprite = &body->add<SpriteRenderer>();
        animator = &body->add<Animator>();
        animator->graph = content::characterAnimationGraph();
        run(0.1f);
    }
    void run(float seconds) {
        // Only whole frames are run: asking for a sixtieth of a second gives exactly one.
        for (float t = 0; t < seconds; t += 1.0f / 60) world.frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(Bunny, FliesInThenFloatsAndBeatsFasterWhileRising) {
    EXPECT_EQ(animator->currentStateName(), "Fly In");
    animator->setTrigger("Start");
    run(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Float");
    // Setting "IsFalling" is what selects "Rise", and clearing it leads back to "Float".
    animator->setBool("IsFalling", true);
    run(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Rise");
    // The wings change picture while it flies.
    std::string first = sprite->sprite;
    bool changed = false;
    // Looks after each single frame, for at most 20 or a third of a second, because a picture may
    // stay for several frames.
    for (int i = 0; i < 20 && !changed; ++i) {
        run(1.0f / 60);
        changed = sprite->sprite != first;
    }
    EXPECT_TRUE(changed);
    animator->setBool("IsFalling", false);
    run(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Float");
}

TEST_F(Bunny, EachCastPlaysOnceAndReturnsToFloating) {
    animator->setTrigger("Start");
    run(0.05f);
    for (const char* castName : {"Missile", "Defence", "Kick"}) {
        animator->setTrigger(castName);
        run(0.05f);
        EXPECT_EQ(animator->currentStateName(), castName);
        // A cast ends by itself: about 0.45 s after its trigger the graph floats again with no
        // further parameter set.
        run(0.4f);
        EXPECT_EQ(animator->currentStateName(), "Float") << castName;
    }
    // The laser is a held bool, not a trigger: it is still playing after half a second, longer
    // than a cast gets, and ends when the bool is cleared.
    animator->setBool("Laser", true);
    run(0.5f);
    EXPECT_EQ(animator->currentStateName(), "Laser");
    animator->setBool("Laser", false);
    run(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Float");
}

TEST_F(Bunny, HitFlinchesOnceAndDeathWinsOverEverything) {
    animator->setTrigger("Start");
    run(0.05f);
    animator->setTrigger("GotHit");
    run(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Hit");
    animator->setTrigger("GotHit");  // cleared by the hit state: no second flinch queued
    run(0.4f);
    EXPECT_EQ(animator->currentStateName(), "Float");
    animator->setBool("Death", true);
    animator->setTrigger("Dead");
    animator->setTrigger("Missile");  // nothing interrupts the fall
    run(1.0f);
    EXPECT_EQ(animator->currentStateName(), "Dead");
    animator->setBool("Death", false);  // the phoenix feather
    // Clearing the bool is enough to return to floating; "Start" is not set again.
    run(0.5f);
    EXPECT_EQ(animator->currentStateName(), "Float");
}
