// Where a sprite lands, turned or mirrored by its object's rotation, flipped, tinted, registered.

#include "render_fixture.hpp"

#include "engine/render/null_render_backend.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/allocation_counter.hpp"

using namespace eng;
using render_test::DrawnWorld;
using render_test::kBackground;
using render_test::near;

namespace {

// Upright, quarters.svg shows red and green above, blue and yellow below. No two quarters match,
// so a wrong mirror or turn shows up in the samples.
const Color kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1), kYellow(1, 1, 0);

// The colours go by place on the screen after the turn and flips, not by corner of the picture, so
// work a new row out from the upright one.
struct QuartersCase {
    const char* name;
    Vec3 euler;
    bool flipX, flipY;
    Color topLeft, topRight, bottomLeft, bottomRight;  // as seen on screen
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QuartersCase; without it a failing case is printed as raw bytes.
void PrintTo(const QuartersCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class SpriteQuarters : public testing::TestWithParam<QuartersCase> {};

TEST_P(SpriteQuarters, LandWhereTheRotationAndFlipsPutThem) {
    const QuartersCase& c = GetParam();
    DrawnWorld scene;
    Object& o = scene.world.create("quarters");
    o.setEulerAngles(c.euler);
    SpriteRenderer& r = o.add<SpriteRenderer>();
    r.sprite = "sprites/quarters.svg";
    r.size = {4, 4};  // 400 px square around the centre of the canvas
    r.flipX = c.flipX;
    r.flipY = c.flipY;

    FramePixels f = scene.drawFrame();
    // The square spans x 760..1160 and y 340..740, so each sample sits in the middle of a quarter,
    // 100 px from the centre lines and the outer edges.
    EXPECT_TRUE(near(f.at(860, 440), c.topLeft)) << c.name;
    EXPECT_TRUE(near(f.at(1060, 440), c.topRight)) << c.name;
    EXPECT_TRUE(near(f.at(860, 640), c.bottomLeft)) << c.name;
    EXPECT_TRUE(near(f.at(1060, 640), c.bottomRight)) << c.name;
    EXPECT_TRUE(near(f.at(960, 300), kBackground)) << c.name;  // nothing beyond its 200 px half-height
}

// Turns about z run anticlockwise on screen: in the quarter turn green comes to the top left,
// yellow to the top right, red to the bottom left and blue to the bottom right. In the last row
// the turn about x swaps the rows and flipY swaps them back.
INSTANTIATE_TEST_SUITE_P(
    Rotations, SpriteQuarters,
    testing::Values(QuartersCase{"upright", {0, 0, 0}, false, false, kRed, kGreen, kBlue, kYellow},
                    // The mirrored world: upside down, left and right kept. A turn would swap them too.
                    QuartersCase{"half turn about x mirrors vertically", {180, 0, 0}, false, false, kBlue, kYellow, kRed, kGreen},
                    QuartersCase{"half turn about y mirrors horizontally", {0, 180, 0}, false, false, kGreen, kRed, kYellow, kBlue},
                    QuartersCase{"half turn about z turns", {0, 0, 180}, false, false, kYellow, kBlue, kGreen, kRed},
                    QuartersCase{"quarter turn about z", {0, 0, 90}, false, false, kGreen, kYellow, kRed, kBlue},
                    QuartersCase{"flip x", {0, 0, 0}, true, false, kGreen, kRed, kYellow, kBlue},
                    QuartersCase{"flip y", {0, 0, 0}, false, true, kBlue, kYellow, kRed, kGreen},
                    QuartersCase{"mirrored and flipped back", {180, 0, 0}, false, true, kRed, kGreen, kBlue, kYellow}),
    render_test::caseName<QuartersCase>);

// The child sits at its parent's position, (2, 0), and its size of 1 is doubled by the parent's
// scale to 2 world units, or 200 px.
TEST(SpriteRenderer, PivotScaleParentAndTintPlaceAndColourTheQuad) {
    DrawnWorld scene;
    Object& parent = scene.world.create("parent");
    parent.setPosition({2, 0, 0});
    parent.setLocalScale({2, 2, 1});
    Object& o = scene.world.create("child", &parent);
    SpriteRenderer& r = o.add<SpriteRenderer>();
    r.sprite = "sprites/red.svg";
    r.size = {1, 1};
    r.pivot = {0, 0};  // bottom-left at the object: covers world x 2..4, y 0..2
    r.color = Color(1, 1, 1, 0.5f);

    FramePixels f = scene.drawFrame();
    // Canvas x 1160..1360, y 340..540; half-transparent red over the background.
    const Color blended = math::lerp(kBackground, Color(1, 0, 0), 0.5f);
    EXPECT_TRUE(near(f.at(1260, 440), blended, 10));
    // This sample and the next lie 10 px outside the quad's left and bottom edges, the two that
    // meet at the pivot.
    EXPECT_TRUE(near(f.at(1150, 440), kBackground));
    EXPECT_TRUE(near(f.at(1260, 550), kBackground));
}

TEST(SpriteRenderer, DrawsWhileActiveAndEnabledOnly) {
    NullRenderBackend backend;
    World world;
    world.emplaceSystem<RenderSystem>(backend);
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer& r = world.create("s").add<SpriteRenderer>();
        r.sprite = "sprites/coin.svg";
        sprites.push_back(&r);
    }
    world.frame(1.0 / 60.0);
    EXPECT_EQ(backend.counts().drawCalls, 3u);

    sprites[0]->gameObject().setActive(false);
    sprites[1]->setEnabled(false);
    // Cleared so that the next checks cover one frame alone: one sprite is inactive, one disabled,
    // and only the third is left to draw.
    backend.resetCounts();
    world.frame(1.0 / 60.0);
    EXPECT_EQ(backend.counts().drawCalls, 1u);
    EXPECT_EQ(backend.counts().clears, 1u);

    // One frame runs between the destroy and the reset, so the count holds whether the removal
    // takes effect at once or at the end of a frame.
    world.destroy(sprites[2]->gameObject());
    world.frame(1.0 / 60.0);
    backend.resetCounts();
    world.frame(1.0 / 60.0);
    EXPECT_EQ(backend.counts().drawCalls, 0u);

    sprites[0]->gameObject().setActive(true);
    backend.resetCounts();
    world.frame(1.0 / 60.0);
    EXPECT_EQ(backend.counts().drawCalls, 1u);
}

// The far sprite lies 50 units out where the view ends at 9.6, and the other never gets a picture
// path. Zero texture requests means the far sprite's picture is not even asked for while it is out
// of view.
TEST(SpriteRenderer, OffScreenAndEmptySpritesAskForNothing) {
    NullRenderBackend backend;
    World world;
    world.emplaceSystem<RenderSystem>(backend);
    SpriteRenderer& far = world.create("far").add<SpriteRenderer>();
    far.sprite = "sprites/coin.svg";
    far.gameObject().setPosition({50, 0, 0});  // the view is 19.2 units wide
    world.create("empty").add<SpriteRenderer>();
    world.frame(1.0 / 60.0);
    EXPECT_EQ(backend.counts().drawCalls, 0u);
    EXPECT_EQ(backend.counts().textureRequests, 0u);
}

TEST(SpriteRenderer, SteadyFramesAllocateNothingOnEitherBackend) {
    // All 50 stay in view, with x from -8 to 6.7. Odd ones are mirrored, each is turned 7 degrees
    // further than the last, and every third uses the quartered picture, so turned, mirrored and
    // mixed textures are all measured.
    auto populate = [](World& world) {
        for (int i = 0; i < 50; ++i) {
            Object& o = world.create("s");
            o.setPosition({-8.0f + 0.3f * float(i), 0.1f * float(i % 7), 0});
            o.setEulerAngles({i % 2 ? 180.0f : 0.0f, 0, float(i * 7)});
            SpriteRenderer& r = o.add<SpriteRenderer>();
            r.sprite = i % 3 ? "sprites/red.svg" : "sprites/quarters.svg";
        }
    };
    {
        NullRenderBackend backend;
        World world;
        world.emplaceSystem<RenderSystem>(backend);
        populate(world);
        for (int i = 0; i < 3; ++i) world.frame(1.0 / 60.0);
        testing_support::AllocationCounter allocations;
        for (int i = 0; i < 10; ++i) world.frame(1.0 / 60.0);
        EXPECT_EQ(allocations.count(), 0u);
    }
    DrawnWorld scene;
    populate(scene.world);
    for (int i = 0; i < 3; ++i) scene.drawFrame();
    testing_support::AllocationCounter allocations;
    for (int i = 0; i < 10; ++i) {
        // The frame is run and presented directly, because drawFrame also hands back the pixels,
        // which are no part of what is measured.
        scene.world.frame(1.0 / 60.0);
        scene.platform.present();
    }
    EXPECT_EQ(allocations.count(), 0u);
}

// The software renderer's triangle filler breaks on big textured triangles; a screen-filling sprite,
// turned or mirrored, must still draw (and not bring the game down).
TEST(SpriteRenderer, ScreenFillingSpritesDrawTurnedOrMirroredOnTheSoftwareRenderer) {
    for (Vec3 euler : {Vec3{0, 0, 10}, Vec3{180, 0, 0}, Vec3{180, 0, 25}, Vec3{0, 180, 90}}) {
        DrawnWorld scene;
        Object& o = scene.world.create("backdrop");
        o.setEulerAngles(euler);
        SpriteRenderer& r = o.add<SpriteRenderer>();
        r.sprite = "sprites/red.svg";
        // Half the side is 1200 px and half the canvas diagonal about 1101 px, so the sprite
        // covers the canvas corners at any angle about z.
        r.size = {24, 24};
        const FramePixels f = scene.drawFrame();
        for (Vec2 p : {Vec2{960, 540}, Vec2{10, 10}, Vec2{1910, 1070}, Vec2{10, 1070}})
            EXPECT_TRUE(near(f.at(int(p.x), int(p.y)), Color(1, 0, 0))) << euler.x << " " << euler.z << " at " << p.x << "," << p.y;
    }
}

// Far bigger than the screen, so only a part is drawn: that part must be the right one.
TEST(SpriteRenderer, AHugeSpriteShowsTheRightPartOfItselfUprightMirroredOrFlipped) {
    struct Case {
        Vec3 euler;
        bool flipX;
        Color aboveLeft, aboveRight, belowLeft, belowRight;
    };
    for (const Case& c : {Case{{0, 0, 0}, false, kRed, kGreen, kBlue, kYellow}, Case{{180, 0, 0}, false, kBlue, kYellow, kRed, kGreen},
                          Case{{0, 0, 0}, true, kGreen, kRed, kYellow, kBlue}, Case{{0, 180, 0}, false, kGreen, kRed, kYellow, kBlue},
                          Case{{180, 0, 0}, true, kYellow, kBlue, kGreen, kRed}}) {
        DrawnWorld scene;
        Object& o = scene.world.create("huge");
        o.setPosition({-5, 0, 0});  // the quarters meet at canvas (460, 540)
        o.setEulerAngles(c.euler);
        SpriteRenderer& r = o.add<SpriteRenderer>();
        r.sprite = "sprites/quarters.svg";
        // At 4000 px a side it runs 1540 px past the left edge of the canvas but only 540 px past
        // the right. The uneven overhang matters: cropping a mirrored sprite from the wrong side
        // would put the meeting point at x 1460 instead of 460.
        r.size = {40, 40};
        r.flipX = c.flipX;
        const FramePixels f = scene.drawFrame();
        const std::string what = "rotation x " + std::to_string(c.euler.x) + " y " + std::to_string(c.euler.y) +
                                 (c.flipX ? " flipped" : "");
        // Samples 10 px to each side of the meeting point catch a small shift of the crop; the
        // last two, near opposite canvas corners, catch a part that is missing or misplaced.
        EXPECT_TRUE(near(f.at(450, 530), c.aboveLeft)) << what;
        EXPECT_TRUE(near(f.at(470, 530), c.aboveRight)) << what;
        EXPECT_TRUE(near(f.at(450, 550), c.belowLeft)) << what;
        EXPECT_TRUE(near(f.at(470, 550), c.belowRight)) << what;
        EXPECT_TRUE(near(f.at(1, 1), c.aboveLeft)) << what;
        EXPECT_TRUE(near(f.at(1918, 1078), c.belowRight)) << what;
    }
}
