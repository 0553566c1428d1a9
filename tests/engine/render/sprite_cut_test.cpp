// A sprite cut by a mask (shown inside or outside it) and dissolved by an amount: what lands on the
// canvas, pixel by pixel, on the software renderer the headless game draws with.

#include "render_fixture.hpp"

#include "engine/render/null_render_backend.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/allocation_counter.hpp"

using namespace eng;
using render_test::DrawnWorld;
using render_test::kBackground;
using render_test::near;

namespace {

const Color kRed(1, 0, 0), kBlue(0, 0, 1), kGreen(0, 1, 0), kYellow(1, 1, 0);

constexpr const char* kBlueSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#0000ff"/></svg>)";

// A 4 x 4 red square at the origin: canvas x 760..1160, y 340..740.
SpriteRenderer& redSquare(World& world, const char* name = "body") {
    SpriteRenderer& r = world.create(name).add<SpriteRenderer>();
    r.sprite = "sprites/red.svg";
    r.size = {4, 4};
    return r;
}

SpriteMask& maskAt(World& world, Vec3 position, Vec2 size, Vec3 euler = {}) {
    Object& o = world.create("mask");
    o.setPosition(position);
    o.setEulerAngles(euler);
    SpriteMask& m = o.add<SpriteMask>();
    m.size = size;
    return m;
}

struct MaskCase {
    const char* name;
    MaskInteraction interaction;
    Vec3 maskEuler;
    bool maskLive;
    bool leftShown, rightShown;  // the mask covers the square's right half
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class SpriteMaskCut : public testing::TestWithParam<MaskCase> {};

TEST_P(SpriteMaskCut, KeepsThePartOnTheAskedSideOfTheMask) {
    const MaskCase& c = GetParam();
    DrawnWorld scene;
    SpriteRenderer& body = redSquare(scene.world);
    SpriteMask& mask = maskAt(scene.world, {2, 0, 0}, {4, 6}, c.maskEuler);  // world x 0..4
    if (!c.maskLive) mask.gameObject().setActive(false);
    body.mask = &mask;
    body.maskInteraction = c.interaction;

    const FramePixels f = scene.drawFrame();
    EXPECT_TRUE(near(f.at(860, 540), c.leftShown ? kRed : kBackground)) << c.name;
    EXPECT_TRUE(near(f.at(1060, 540), c.rightShown ? kRed : kBackground)) << c.name;
    // The cut is where the mask's edge is, to the pixel.
    if (c.leftShown != c.rightShown) {
        EXPECT_TRUE(near(f.at(957, 400), c.leftShown ? kRed : kBackground)) << c.name;
        EXPECT_TRUE(near(f.at(963, 400), c.rightShown ? kRed : kBackground)) << c.name;
    }
    EXPECT_TRUE(near(f.at(1060, 300), kBackground)) << c.name;  // the mask never draws itself
}

INSTANTIATE_TEST_SUITE_P(
    Interactions, SpriteMaskCut,
    testing::Values(MaskCase{"inside", MaskInteraction::VisibleInsideMask, {}, true, false, true},
                    MaskCase{"outside", MaskInteraction::VisibleOutsideMask, {}, true, true, false},
                    // A mask in the mirrored world winds the other way round: the same side must be kept.
                    MaskCase{"inside a mirrored mask", MaskInteraction::VisibleInsideMask, {180, 0, 0}, true, false, true},
                    MaskCase{"outside a mirrored mask", MaskInteraction::VisibleOutsideMask, {0, 180, 0}, true, true, false},
                    MaskCase{"inside an inactive mask", MaskInteraction::VisibleInsideMask, {}, false, false, false},
                    MaskCase{"outside an inactive mask", MaskInteraction::VisibleOutsideMask, {}, false, true, true},
                    MaskCase{"no interaction", MaskInteraction::None, {}, true, true, true}),
    render_test::caseName<MaskCase>);

// The way a body takes on a second look: one sprite outside the mask, the other inside, the mask slid
// across. Every column of the body shows exactly one of the two, the edge following the mask.
TEST(SpriteMaskCut, ASlidingMaskSwapsOneLookForTheOtherWithNoGapOrOverlap) {
    DrawnWorld scene;
    scene.assets.write("sprites/blue.svg", kBlueSquareSvg);
    SpriteRenderer& body = redSquare(scene.world);
    body.maskInteraction = MaskInteraction::VisibleOutsideMask;
    SpriteRenderer& shadow = redSquare(scene.world, "shadow");
    shadow.sprite = "sprites/blue.svg";
    shadow.sortingOrder = 1;
    shadow.maskInteraction = MaskInteraction::VisibleInsideMask;
    SpriteMask& mask = maskAt(scene.world, {0, 0, 0}, {4, 5});
    body.mask = shadow.mask = &mask;

    for (float maskX : {4.0f, 3.0f, 1.5f, 0.0f}) {
        mask.gameObject().setPosition({maskX, 0, 0});
        const FramePixels f = scene.drawFrame();
        const int edge = int(960 + (maskX - 2) * 100);  // the mask's left edge on the canvas
        for (int x = 770; x < 1160; x += 20) {
            if (std::abs(x - edge) < 4) continue;
            EXPECT_TRUE(near(f.at(x, 540), x < edge ? kRed : kBlue)) << "mask at " << maskX << ", column " << x;
        }
    }
}

// Turned and flipped sprites keep their picture where it belongs once they go through the cut.
TEST(SpriteMaskCut, ACutSpriteKeepsItsFlipsAndTurns) {
    DrawnWorld scene;
    Object& o = scene.world.create("quarters");
    o.setEulerAngles({180, 0, 0});
    SpriteRenderer& r = o.add<SpriteRenderer>();
    r.sprite = "sprites/quarters.svg";
    r.size = {4, 4};
    r.flipX = true;
    r.maskInteraction = MaskInteraction::VisibleOutsideMask;
    r.mask = &maskAt(scene.world, {30, 0, 0}, {1, 1});  // far away: all of it is outside

    const FramePixels f = scene.drawFrame();
    EXPECT_TRUE(near(f.at(860, 440), kYellow));
    EXPECT_TRUE(near(f.at(1060, 440), kBlue));
    EXPECT_TRUE(near(f.at(860, 640), kGreen));
    EXPECT_TRUE(near(f.at(1060, 640), kRed));
}

// Each cell of the sprite is gone once the amount passes its threshold, glows just before, and is
// whole otherwise; the amount only ever takes cells away.
TEST(SpriteDissolve, CellsFallAwayByTheirThresholdWithAGlowingFront) {
    DrawnWorld scene;
    SpriteRenderer& body = redSquare(scene.world);
    body.dissolveCells = 10;  // 40 px cells
    body.dissolveEdgeWidth = 0.1f;
    body.dissolveEdgeColor = Color(1, 1, 1, 1);

    for (float amount : {0.0f, 0.3f, 0.55f, 0.8f}) {
        body.dissolve = amount;
        const FramePixels f = scene.drawFrame();
        int gone = 0, glowing = 0, whole = 0;
        for (int j = 0; j < 10; ++j)
            for (int i = 0; i < 10; ++i) {
                const FramePixels::Pixel p = f.at(760 + 40 * i + 20, 340 + 40 * j + 20);
                const float threshold = SpritePieces::cellNoise(i, j);
                Color expected = kRed;
                if (amount > 0 && threshold < amount) expected = kBackground, ++gone;
                else if (amount > 0 && threshold < amount + 0.1f) expected = Color(1, 1, 1), ++glowing;
                else ++whole;
                EXPECT_TRUE(near(p, expected)) << "amount " << amount << ", cell " << i << "," << j;
            }
        if (amount == 0.0f) {
            EXPECT_EQ(whole, 100);
        }
        if (amount == 0.55f) {
            // The pattern is spread: at about half, a good share of cells are in each state.
            EXPECT_GT(gone, 15);
            EXPECT_GT(whole, 15);
            EXPECT_GT(glowing, 3);
        }
    }
    body.dissolve = 1;
    const FramePixels f = scene.drawFrame();
    for (int x = 770; x < 1160; x += 30) EXPECT_TRUE(near(f.at(x, 540), kBackground)) << x;
}

TEST(SpriteDissolve, ADissolvingSpriteIsStillCutByItsMask) {
    DrawnWorld scene;
    SpriteRenderer& body = redSquare(scene.world);
    body.dissolveCells = 10;
    body.dissolveEdgeWidth = 0;
    body.dissolve = 0.01f;
    body.maskInteraction = MaskInteraction::VisibleInsideMask;
    body.mask = &maskAt(scene.world, {2, 0, 0}, {4, 6});

    const FramePixels f = scene.drawFrame();
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            const bool inside = i >= 5;
            const bool kept = SpritePieces::cellNoise(i, j) >= 0.01f;
            EXPECT_TRUE(near(f.at(760 + 40 * i + 20, 340 + 40 * j + 20), inside && kept ? kRed : kBackground))
                << i << "," << j;
        }
}

TEST(SpriteDissolve, SteadyCutFramesAllocateNothing) {
    NullRenderBackend backend;
    World world;
    world.emplaceSystem<RenderSystem>(backend);
    SpriteMask& mask = maskAt(world, {1, 0, 0}, {2, 3});
    for (int i = 0; i < 10; ++i) {
        SpriteRenderer& r = redSquare(world);
        r.dissolve = 0.1f * float(i);
        r.maskInteraction = i % 2 ? MaskInteraction::VisibleInsideMask : MaskInteraction::VisibleOutsideMask;
        r.mask = &mask;
    }
    auto slide = [&] {
        for (int i = 0; i < 10; ++i) {
            mask.gameObject().setPosition({1.0f - 0.1f * float(i), 0, 0});
            world.frame(1.0 / 60.0);
        }
    };
    slide();  // the buffers grow to what the slide needs once
    testing_support::AllocationCounter allocations;
    slide();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(SpriteDissolve, ASpriteMadeReadyCutsForTheFirstTimeWithoutAllocating) {
    NullRenderBackend backend;
    World world;
    world.emplaceSystem<RenderSystem>(backend);
    SpriteMask& mask = maskAt(world, {1, 0, 0}, {2, 3});
    SpriteRenderer& body = redSquare(world);
    body.dissolveCells = 40;  // finer than any other cut of this run
    body.maskInteraction = MaskInteraction::VisibleOutsideMask;
    body.mask = &mask;
    world.prepare(body.gameObject());
    world.frame(1.0 / 60.0);  // whole, behind its mask

    // It starts to burn away mid-fight: nearly every cell still there, the mask's edges across them.
    testing_support::AllocationCounter allocations;
    for (float amount : {0.02f, 0.3f, 0.6f}) {
        body.dissolve = amount;
        world.frame(1.0 / 60.0);
    }
    EXPECT_EQ(allocations.count(), 0u);
}
