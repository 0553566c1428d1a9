// The held laser: its line, what its ray meets, and how often it hurts.

#include "player/casting_fixture.hpp"

#include "engine/physics/collider.hpp"

#include "engine/effects/line_renderer.hpp"
#include "support/log_capture.hpp"

namespace playertest {
namespace {

class LaserBeam : public CastingFixture {
protected:
    eng::LineRenderer* light = nullptr;
    eng::LineRenderer* dark = nullptr;
    eng::Object* origin = nullptr;

    void build(const game::Power& lightPower, const game::Power& darkPower) {
        buildCasting(lightPower, darkPower);
        light = &world->create("Laser Light").add<eng::LineRenderer>();
        dark = &world->create("Laser Dark").add<eng::LineRenderer>();
        origin = &world->create("Start Laser", &body());
        origin->setLocalPosition({0.4f, 0, 0});
        cha->LaserLight = light;
        cha->LaserDark = dark;
        cha->StartLaserPos = origin;
        physics->setGravity({0, 0});  // the character holds its height while the beam is measured
    }

    // Holds the beam of the current world for n frames.
    void hold(int n) {
        for (int i = 0; i < n; ++i) {
            if (cha->top)
                cha->DarkPowerHold();
            else
                cha->LightPowerHold();
            frames(1);
        }
    }
};

TEST_F(LaserBeam, WithNothingInTheWayIsFifteenUnitsLong) {
    build(power(51), power(11));
    hold(1);
    cha->LightPowerHold();
    const eng::Vec3 from = origin->position();
    EXPECT_TRUE(light->enabled());
    ASSERT_EQ(light->positionCount(), 2);
    EXPECT_NEAR(light->position(0).x, from.x, 1e-4);
    EXPECT_NEAR(light->position(1).x - light->position(0).x, 15, 1e-4);
    EXPECT_EQ(cha->LaserlayerMask, 512);
}

TEST_F(LaserBeam, EndsWhereItMeetsAnEnemy) {
    build(power(51), power(11));
    const eng::Vec3 from = origin->position();
    enemy(from + eng::Vec3{6, 0, 0}, 100, {1, 1});
    frames(1);
    cha->LightPowerHold();
    EXPECT_NEAR(light->position(1).x, origin->position().x + 5.5f - (origin->position().x - from.x), 0.05);
}

TEST_F(LaserBeam, OnlyTheEnemiesLayerStopsIt) {
    build(power(51), power(11));
    eng::Object& wall = world->create("shot");
    wall.layer = 15;
    wall.setPosition(origin->position() + eng::Vec3{3, 0, 0});
    wall.add<eng::BoxCollider2D>().isTrigger = true;
    frames(1);
    cha->LightPowerHold();
    EXPECT_NEAR(light->position(1).x - light->position(0).x, 15, 1e-4);
}

struct TickCase {
    const char* name;
    int id;
    bool lightBeam;
    float damage;
    float perSecond;  // health lost over 60 frames (1 s) of holding
    float tolerance;  // the tenth-of-a-second tick falls on every sixth or seventh frame
};

class BeamTicks : public LaserBeam, public ::testing::WithParamInterface<TickCase> {};

// Every beam but the light tier 3 hurts on each frame it touches; tiers 4 and dark 3 by whole points.
TEST_P(BeamTicks, HurtTheEnemyItTouches) {
    const TickCase& c = GetParam();
    build(power(c.lightBeam ? c.id : 11, 1, c.damage), power(c.lightBeam ? 11 : c.id, 1, c.damage));
    if (!c.lightBeam) {
        toMirroredWorld();
        frames(1);
    }
    // Tall: the character drifts up and down while it holds, and the beam must stay on it.
    Enemy target = enemy(origin->position() + eng::Vec3{4, 0, 0}, 100, {1, 40});
    // Past the first tenth of a second of game time: until then even the every-frame beams fail the
    // tick test against a LaserTimeCall of 0.
    frames(6);
    hold(60);
    EXPECT_NEAR(100 - target.health->health, c.perSecond, c.tolerance);
    EXPECT_EQ(*target.hits, 0);  // the beam does not count as a hit
}

INSTANTIATE_TEST_SUITE_P(LaserBeam, BeamTicks,
                         ::testing::Values(TickCase{"Tier1HalfPoint", 51, true, 0.5f, 30, 1e-3f},
                                           TickCase{"Tier2HalfPoint", 52, true, 0.5f, 30, 1e-3f},
                                           TickCase{"Tier3DarkHalfPoint", 53, false, 0.5f, 0, 1e-3f},
                                           TickCase{"Tier4HalfPoint", 54, true, 0.5f, 0, 1e-3f},
                                           TickCase{"Tier4DarkOneAndAHalf", 54, false, 1.5f, 60, 1e-3f},
                                           TickCase{"Tier3LightEveryTenthOfASecond", 53, true, 1, 9, 1.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaserBeam, TheUpperTiersSayWhichBeamIsHeld) {
    testing_support::LogCapture log;
    build(power(53), power(54));
    cha->LightPowerHold();
    EXPECT_TRUE(log.contains("using  hold power light"));
    toMirroredWorld();
    frames(1);
    cha->DarkPowerHold();
    EXPECT_TRUE(log.contains("using  hold power dark"));
}

TEST_F(LaserBeam, StoppingHidesTheBeamAndEndsTheHold) {
    build(power(52), power(11));
    hold(3);
    ASSERT_TRUE(cha->HoldPower);
    ASSERT_TRUE(cha->LaserSFXPlaying);
    cha->LightPowerHoldStop();
    EXPECT_FALSE(light->enabled());
    EXPECT_FALSE(cha->HoldPower);
    EXPECT_FALSE(cha->isUsinglaserLight);
    EXPECT_FALSE(cha->LaserSFXPlaying);
}

TEST_F(LaserBeam, AWorldFlipWhileHoldingStopsTheBeamOnTheNextHeldFrame) {
    build(power(51), power(11));
    hold(3);
    toMirroredWorld();
    frames(1);
    cha->LightPowerHold();
    EXPECT_FALSE(cha->HoldPower);
    EXPECT_FALSE(light->enabled());
}

}  // namespace
}  // namespace playertest
