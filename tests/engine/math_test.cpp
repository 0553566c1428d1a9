#include "engine/core/math.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Rotation, HalfTurnAboutXMirrorsUpButKeepsRight) {
    // The mirrored world is drawn by this rotation: it must flip y, never turn the plane.
    Quat mirror = Quat::euler(180, 0, 0);
    expectNear(mirror * Vec3::right(), {1, 0, 0});
    expectNear(mirror * Vec3::up(), {0, -1, 0});
}

TEST(Rotation, EulerDecompositionGivesTheSameRotation) {
    // Several angle triples name one rotation; what matters is that the triple read back turns
    // vectors exactly as the one written.
    const Vec3 cases[] = {{0, 0, 90}, {0, 0, -40}, {0, 0, 180}, {180, 0, 30}, {10, 20, 30}, {180, 0, 0}};
    for (Vec3 in : cases) {
        Quat q = Quat::euler(in);
        Quat back = Quat::euler(q.eulerAngles());
        for (Vec3 v : {Vec3::right(), Vec3::up(), Vec3::forward()}) expectNear(back * v, q * v);
    }
    expectNear(Quat::euler(0, 0, -40).eulerAngles(), {0, 0, 320}, 2e-3f);
}

TEST(MathHelpers, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(math::moveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(math::moveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(math::moveTowards(0.0f, -1.0f, 5.0f), -1.0f);
    expectNear(math::moveTowards(Vec3{0, 0, 0}, Vec3{3, 4, 0}, 1.0f), {0.6f, 0.8f, 0});
}

TEST(MathHelpers, RoundHalfToEven) {
    EXPECT_EQ(math::roundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(math::roundHalfEven(3.5f), 4.0f);
    EXPECT_EQ(math::roundHalfEven(-0.5f), -0.0f);
    EXPECT_EQ(math::roundHalfEven(1.4f), 1.0f);
}

TEST(MathHelpers, LerpClampsItsParameter) {
    EXPECT_FLOAT_EQ(math::lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(math::lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(math::lerp(2.0f, 4.0f, 0.5f), 3.0f);
}
