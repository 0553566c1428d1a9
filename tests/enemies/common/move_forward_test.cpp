/*
 * Checks how two movers build up speed, stepping a bare world at 60 frames per second without the
 * enemy fixture. The object's tag decides whether a mover starts at its top speed or ramps up to
 * it, and the two movers differ in how they treat that top.
 */
#include "engine/core/world.hpp"
#include "game/enemies/common/move_forward.hpp"

#include <gtest/gtest.h>

namespace {

struct MoverCase {
    const char* tag;
    bool custom;
    float startSpeed;
    float speedAfterFirstSecond;  // 60 frames of 1/60 s
};

}  // namespace

TEST(MoveForwardRamp, EnemiesShotsAndTheHouseStartAtFullSpeedOthersSpeedUp) {
    // An untagged mover gains 2 in one second, from 2 to 4 or from 0 to 2, whereas the first three
    // are at 10 whatever they began with.
    const MoverCase cases[] = {
        {"Enemy", false, 2, 10},
        {"Enemy proyectile", false, 2, 10},
        {"House", true, 0, 10},
        {"Untagged", false, 2, 4},
        {"Untagged", true, 0, 2},
    };
    for (const MoverCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.custom ? " custom" : ""));
        eng::World world;
        eng::Object& o = world.create("mover");
        o.tag = c.tag;
        float* speed = nullptr;
        if (c.custom) {
            auto& m = o.add<game::MoveForwardCustom>();
            m.speed = c.startSpeed;
            speed = &m.speed;
        } else {
            speed = &o.add<game::MoveForward>().speed;
        }
        for (int i = 0; i < 60; ++i) world.frame(1.0 / 60);
        EXPECT_NEAR(*speed, c.speedAfterFirstSecond, 1e-3);
        EXPECT_GT(o.position().x, 0);
    }
}

TEST(MoveForwardRamp, OnlyTheCustomMoverOvershootsItsTopSpeed) {
    eng::World world;
    auto& plain = world.create("plain").add<game::MoveForward>();
    auto& custom = world.create("custom").add<game::MoveForwardCustom>();
    plain.acceleration = custom.acceleration = 6;  // 0.1 per frame
    plain.speed = custom.speed = 9.95f;
    // Both go from 9.95 by 0.1: the plain mover is cut to 10, the custom one reaches 10.05.
    world.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(plain.speed, 10);
    EXPECT_NEAR(custom.speed, 10.05f, 1e-3);
    const float x = plain.gameObject().position().x;
    world.frame(1.0 / 60);
    EXPECT_NEAR(plain.gameObject().position().x - x, 10.0f / 60, 1e-4);
}
