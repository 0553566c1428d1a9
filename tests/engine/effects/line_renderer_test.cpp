// Line renderers: the strip they draw through the camera, and when they draw nothing.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "support/recording_backend.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;
using testing_support::RecordingBackend;

namespace {

// A world with a camera and one beam, whose draw calls land in a recording backend. The backend is
// declared before the world, so it is destroyed after the world that was set up with it.
struct LineScene {
    LineScene() {
        world.emplaceSystem<RenderSystem>(backend);
        world.create("Main Camera").add<Camera>();  // 100 canvas pixels per unit, centred on the origin
        beam = &world.create("LaserLight").add<LineRenderer>();
        beam->width = 0.2f;
        beam->color = Color(1, 0.9f, 0.3f, 1);
    }
    // Runs one frame and hands back the last draw call recorded, or null if there is none. The
    // pointer looks into the backend's own list, so read it before running another frame.
    const RecordingBackend::Draw* drawn() {
        world.frame(0.02);
        return backend.calls.empty() ? nullptr : &backend.calls.back();
    }
    RecordingBackend backend;
    World world;
    LineRenderer* beam = nullptr;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(LineRenderer, BeamOfTwoPointsIsOneQuadWidthAcrossInCanvasPixels) {
    LineScene scene;
    scene.beam->setPosition(0, {-2, 1, 0});
    scene.beam->setPosition(1, {13, 1, 0});  // origin + (15, 0, 0)
    const auto* d = scene.drawn();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->texture, 0u);
    ASSERT_EQ(d->vertices.size(), 4u);
    ASSERT_EQ(d->indices.size(), 6u);
    // World (-2, 1) is canvas (760, 440); half the width is 10 pixels either side.
    expectNear(d->vertices[0].position, {760, 450});
    expectNear(d->vertices[1].position, {760, 430});
    // World x 13 is canvas 960 + 1300 = 2260. Each point gives a pair of vertices, here the one
    // with the larger canvas y first.
    expectNear(d->vertices[2].position, {2260, 450});
    expectNear(d->vertices[3].position, {2260, 430});
    for (const Vertex& v : d->vertices) EXPECT_EQ(v.color, scene.beam->color);
    // Both triangles have area: the strip really covers the beam.
    const Color painted = scene.backend.pixel(86, 44);
    EXPECT_NEAR(painted.r, 1, 1e-4f);
    EXPECT_NEAR(painted.g, 0.9f, 1e-4f);
    EXPECT_NEAR(painted.b, 0.3f, 1e-4f);
}

TEST(LineRenderer, EveryPointAddsOneQuadAndCornersStayJoined) {
    LineScene scene;
    scene.beam->points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}};  // the last point repeats
    const auto* d = scene.drawn();
    ASSERT_NE(d, nullptr);
    // Two vertices per point make 4 * 2 = 8, and six indices per segment make 3 * 6 = 18, the
    // zero-length last segment included.
    EXPECT_EQ(d->vertices.size(), 8u);
    EXPECT_EQ(d->indices.size(), 18u);
    // Consecutive quads share their edge vertices, so no gap opens at the corner.
    for (int i : d->indices) EXPECT_LT(i, 8);
    // The repeated point leaves a segment without a direction; dividing by its length would put
    // NaN or infinity into these positions.
    for (const Vertex& v : d->vertices) {
        EXPECT_TRUE(std::isfinite(v.position.x));
        EXPECT_TRUE(std::isfinite(v.position.y));
    }
}

TEST(LineRenderer, LocalPointsFollowTheObject) {
    LineScene scene;
    scene.beam->useWorldSpace = false;
    scene.beam->points = {{0, 0, 0}, {1, 0, 0}};
    scene.beam->gameObject().setPosition({3, -1, 0});
    const auto* d = scene.drawn();
    ASSERT_NE(d, nullptr);
    // Local (0, 0) lands on world (3, -1), canvas (1260, 640), and half the width moves this
    // vertex to 650.
    expectNear(d->vertices[0].position, {1260, 650});
}

TEST(LineRenderer, DrawsNothingWhenDisabledOrShort) {
    LineScene scene;
    scene.beam->points = {{0, 0, 0}};
    EXPECT_EQ(scene.drawn(), nullptr);
    scene.beam->points.push_back({4, 0, 0});
    EXPECT_NE(scene.drawn(), nullptr);
    scene.beam->setEnabled(false);
    // Null after a frame that did draw relies on the backend's list starting afresh with the new
    // frame.
    EXPECT_EQ(scene.drawn(), nullptr);
    // Enabled again first, so that the inactive object alone accounts for the missing draw below.
    scene.beam->setEnabled(true);
    scene.beam->gameObject().setActive(false);
    EXPECT_EQ(scene.drawn(), nullptr);
}
