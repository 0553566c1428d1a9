/*
 * Checks that the start flight waits, then carries the character from one marker to the other in
 * real time.
 */
#include "game/flow/start_level_character.hpp"

#include "engine/core/world.hpp"

#include <gtest/gtest.h>

using namespace eng;

TEST(StartFlight, WaitsThenFliesInRealTimeAndEndsAtTheMarker) {
    World w;
    Object& from = w.create("Start");
    from.setPosition({-12, 0, 0});
    Object& to = w.create("End");
    to.setPosition({-6, 2, 0});
    Object& body = w.create("Character");
    body.setPosition({-12, 0, 0});
    auto& flight = body.add<game::StartLevelCharacter>();
    flight.StartMarker = &from;
    flight.endMarker = &to;
    flight.speed = 0.5f;
    flight.Acceleration = 2;  // the whole way in one real second
    w.clock().timeScale = 0;  // the start flight does not wait for game time
    // 88 frames are 1.47 s, just inside the 1.5 s wait. At 120 frames the flight has run 0.5 s of
    // its one second, so x is near -12 + 6 / 2 = -9; a frame covers 0.1, within the tolerance. By
    // 160 frames it is over.
    for (int i = 0; i < 88; ++i) w.frame(1.0 / 60);
    EXPECT_FALSE(flight.IsLerping);
    EXPECT_EQ(body.position(), (Vec3{-12, 0, 0}));
    for (int i = 0; i < 32; ++i) w.frame(1.0 / 60);  // 2 s: half way
    EXPECT_TRUE(flight.IsLerping);
    EXPECT_NEAR(body.position().x, -9, 0.15);
    for (int i = 0; i < 40; ++i) w.frame(1.0 / 60);
    EXPECT_FALSE(flight.IsLerping);
    EXPECT_FLOAT_EQ(flight.lerpPct, 1);
    EXPECT_TRUE(Vec3::approx(body.position(), to.position()));
}
