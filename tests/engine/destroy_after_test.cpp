// An object that removes itself a set time after it comes alive: counted in game time, and counted
// afresh by a recycled copy, whose earlier life's timer must not cut its new one short.

#include "engine/core/destroy_after.hpp"
#include "engine/core/world.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 64;  // exact in binary

const Template kSpark{"Spark", [](Object& root) { root.add<DestroyAfter>().seconds = 0.5f; }, true};

void run(World& world, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.frame(kFrame);
}

TEST(DestroyAfter, GoesAfterItsSecondsOfGameTime) {
    World world;
    world.clock().timeScale = 0.5f;  // a slowed game keeps it twice as long in real time
    world.create("Flash").add<DestroyAfter>().seconds = 0.5f;
    run(world, 0.9);
    EXPECT_NE(world.find("Flash"), nullptr);
    run(world, 0.2);
    EXPECT_EQ(world.find("Flash"), nullptr);
}

TEST(DestroyAfter, ARecycledCopyLivesItsWholeTimeAgain) {
    World world;
    Object& first = world.instantiate(kSpark);
    run(world, 0.25);
    world.destroy(first);  // taken away early; its timer is still due at 0.5
    run(world, 0.125);
    ASSERT_EQ(world.readyCopies(kSpark), 1u);
    Object& again = world.instantiate(kSpark);
    EXPECT_EQ(&again, &first);
    run(world, 0.375);  // past the first life's timer
    EXPECT_NE(world.find("Spark"), nullptr);
    run(world, 0.25);
    EXPECT_EQ(world.find("Spark"), nullptr);
    EXPECT_EQ(world.readyCopies(kSpark), 1u);
}

}  // namespace
