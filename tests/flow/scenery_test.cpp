/*
 * Checks the scrolling backdrop, the camera rigs and the placing of the end house in small worlds
 * built by hand. Each test wires its components into a World of its own and advances it with
 * explicit frame lengths, so the expected positions can be worked out on paper. A frame of 0.0
 * lets the backdrop start up without moving the camera, which gives the later frames a known
 * starting point.
 */
#include "game/flow/background_loop.hpp"
#include "game/flow/camera_rigs.hpp"
#include "game/flow/house_spawner.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/character.hpp"

#include <gtest/gtest.h>

using namespace eng;
using game::backgroundLoop;

namespace {

// A camera whose right screen edge is `halfWidth` units from its centre.
Object& makeCamera(World& w, float halfWidth, float z = -10) {
    Object& cam = w.create("Main Camera");
    auto& c = cam.add<Camera>();
    // The orthographic size is half the screen's height, so the half width is scaled down by the
    // 16:9 shape: 9 units wide gives 5.0625 high.
    c.orthographicSize = halfWidth * 1080.0f / 1920.0f;
    cam.setPosition({0, 0, z});
    return cam;
}

Object& makeLayer(World& w, const char* name, float width, float z) {
    Object& layer = w.create(name);
    auto& s = layer.add<SpriteRenderer>();
    s.sprite = "sprites/library/far_bookshelves.svg";
    // The width set here is the tile width that the expected copy positions are built from: a
    // width of 20 puts copy 1 at x = 20.
    s.size = {width, 10};
    layer.setPosition({0, 0, z});
    return layer;
}

}  // namespace

TEST(Scenery, TilesCoverTwiceTheHalfScreenPlusOne) {
    World w;
    Object& cam = makeCamera(w, 9);
    Object& layer = makeLayer(w, "Far", 20, 50);
    auto& loop = cam.add<backgroundLoop>();
    loop.choke = 0;
    loop.scrollSpeed = 0;
    loop.speed = 0;
    loop.levels = {&layer};
    w.frame(0.0);
    w.frame(0.0);  // the template copy goes at the end of the first frame
    ASSERT_EQ(layer.childCount(), 2u);  // ceil(18 / 20) = 1, so copies 0 and 1
    EXPECT_FLOAT_EQ(layer.child(0)->position().x, 0);
    EXPECT_FLOAT_EQ(layer.child(1)->position().x, 20);
    EXPECT_EQ(layer.child(1)->name, "Far1");
    EXPECT_EQ(layer.get<SpriteRenderer>(), nullptr);  // the layer's own image is gone
}

TEST(Scenery, FirstTileJumpsBehindTheLastOnceTheScreenPassesIt) {
    World w;
    Object& cam = makeCamera(w, 9);
    Object& layer = makeLayer(w, "Near", 20, -10);  // at the camera's depth: no parallax
    auto& loop = cam.add<backgroundLoop>();
    loop.choke = 0;
    loop.scrollSpeed = 0;
    loop.speed = 10;
    loop.levels = {&layer};
    w.frame(0.0);
    w.frame(0.0);
    Object* first = layer.child(0);
    // The right edge passes the last tile's far edge (20 + 10) when the camera passes x = 21.
    for (int i = 0; i < 25 && layer.child(0) == first; ++i) w.frame(0.1);
    EXPECT_EQ(layer.child(layer.childCount() - 1), first);
    // The first tile lands one width past the last one: 20 + 20 = 40.
    EXPECT_FLOAT_EQ(first->position().x, 40);
    EXPECT_GT(cam.position().x, 21);
    EXPECT_LT(cam.position().x, 22.5);
}

TEST(Scenery, ParallaxByDepth) {
    struct Case {
        float layerZ;
        float expectedShare;  // of the camera's travel
    };
    // The shares fit 1 - 10 / |z|: depth 20 gives 0.5, depth 1000 gives 0.99, and both -10 and 10
    // give 0.
    const Case cases[] = {{-10, 0.0f}, {10, 0.0f}, {20, 0.5f}, {1000, 0.99f}};
    for (const Case& c : cases) {
        World w;
        Object& cam = makeCamera(w, 9, -10);
        Object& layer = makeLayer(w, "L", 20, c.layerZ);
        auto& loop = cam.add<backgroundLoop>();
        loop.choke = 0;
        loop.scrollSpeed = 0;
        loop.speed = 1;
        loop.levels = {&layer};
        w.frame(0.0);
        // Only the second frame is measured. In it the camera travels 1 * 0.1 = 0.1, so a layer at
        // depth 20 should move 0.05.
        float before = layer.position().x;
        w.frame(0.1);
        EXPECT_NEAR(layer.position().x - before, 0.1f * c.expectedShare, 1e-4) << "z " << c.layerZ;
    }
}

TEST(Scenery, DampedStepEasesAheadOnTopOfTheSteadySpeed) {
    World w;
    Object& cam = makeCamera(w, 9);
    auto& loop = cam.add<backgroundLoop>();
    loop.scrollSpeed = 3;
    loop.speed = 10;
    w.frame(0.0);
    w.frame(0.1);
    // This is the usual critically damped smoothing step, from rest, with a smoothing time of 0.3
    // s. Here k is about 0.667 and e about 0.513, so the eased part is 3 * 0.145 = 0.435; the
    // steady speed adds 10 * 0.1 = 1, which puts the camera near 1.435.
    float k = 2 * 0.1f / 0.3f;
    float e = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
    EXPECT_NEAR(cam.position().x, 3 * (1 - (1 + k) * e) + 1.0f, 1e-5);
}

TEST(CameraRigs, ViewFollowsTheWorldAndScreenFitKeepsTheReferenceShape) {
    World w;
    auto& cha = w.create("Character").add<game::character>();
    cha.setEnabled(false);  // only its world flag matters here
    Object& rig = w.create("Rig");
    auto& move = rig.add<game::MoveCamera>();
    move.views = {Vec3{0, 2, -10}, Vec3{0, -2, -10}};
    move.transitionSpeed = 100;  // reaches the view in one frame
    move.Cha = &cha;
    w.frame(0.1);
    EXPECT_NEAR(rig.position().y, 2, 1e-5);
    // The flag flips between two frames, so the rig has to read it again while running, not just
    // at start-up.
    cha.top = true;
    w.frame(0.1);
    EXPECT_NEAR(rig.position().y, -2, 1e-5);

    Object& cam = w.create("cam");
    cam.setPosition({1, 2, -10});
    auto& fit = cam.add<game::CameraAspectRatioScaler>();
    w.frame(0.1);
    // With the screen size left at its default the scaler must not move the camera at all, hence
    // the exact comparison.
    EXPECT_EQ(cam.position(), (Vec3{1, 2, -10}));
    fit.screenSize = {2400, 1080};  // a wider phone moves the camera along its own axes
    w.frame(0.1);
    EXPECT_NE(cam.position(), (Vec3{1, 2, -10}));
}

namespace {

const Template kHouse{"House", [](Object& root) {
                          root.tag = "House";
                          root.add<SpriteRenderer>().sprite = "sprites/world/house.svg";
                      }};

}  // namespace

TEST(EndHouse, PlacedInTheCharactersWorldAndUpsideDownInTheMirroredOne) {
    for (bool mirrored : {false, true}) {
        World w;
        auto& cha = w.create("Character").add<game::character>();
        cha.setEnabled(false);
        Object& spawner = w.create("House Spawner");
        spawner.setPosition({100, 0, 0});
        w.create("spawn1", &spawner).setLocalPosition({5, 2, 0});
        w.create("spawn2", &spawner).setLocalPosition({5, -2, 0});
        auto& houses = spawner.add<game::HouseSpawner>();
        houses.housePrefab = &kHouse;
        houses.cha = &cha;
        w.frame(0.016);
        // Set after the first frame, so the right answer depends on the flag being read when the
        // house is spawned. The markers are children of the spawner at x = 100, so their local (5,
        // 2) and (5, -2) become (105, 2) and (105, -2).
        cha.top = mirrored;
        Object* house = houses.spawnhouse();
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(house->position(), mirrored ? (Vec3{105, -2, 0}) : (Vec3{105, 2, 0}));
        EXPECT_EQ(house->get<SpriteRenderer>()->flipY, mirrored);
    }
}

TEST(EndHouse, NoTemplateStillEndsTheStage) {
    World w;
    auto& houses = w.create("House Spawner").add<game::HouseSpawner>();
    w.frame(0.016);
    EXPECT_EQ(houses.spawnhouse(), nullptr);  // logged; the stage goes on to the store
}
