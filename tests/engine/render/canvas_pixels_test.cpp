// The canvas drawn at the size of the screen it fills, in the screen's own pixels, while everything
// above the backend keeps drawing in 1920x1080 reference pixels; and batched drawing, which must
// give the picture unbatched drawing gives.

#include "render_fixture.hpp"

#include "engine/render/sprite_renderer.hpp"

#include <SDL.h>

#include <cmath>
#include <memory>

using namespace eng;
using render_test::AssetFolder;
using render_test::kBackground;
using render_test::near;

namespace {

// A big picture, mostly empty: a blue bar along its top, a green disc near its bottom right corner.
constexpr const char* kSparseSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">)"
    R"(<rect x="0" y="0" width="512" height="40" fill="#0000ff"/>)"
    R"(<circle cx="430" cy="430" r="50" fill="#00ff00" fill-opacity="0.8"/></svg>)";

// An SDL software renderer on a surface of the given size: the same renderer as a window's, whose
// pixels the test can read.
struct Screen {
    AssetFolder assets;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    std::unique_ptr<World> worldHolder = std::make_unique<World>();
    World& world = *worldHolder;

    Screen(int width, int height) {
        assets.write("sprites/sparse.svg", kSparseSvg);
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        backend = std::make_unique<SdlRenderBackend>(renderer, assets.path());
        world.emplaceSystem<RenderSystem>(*backend);
        world.create("Main Camera").add<Camera>().background = kBackground;
    }
    ~Screen() {
        worldHolder.reset();  // its drawables go before the backend they draw through
        backend.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SpriteRenderer& sprite(const char* path, Vec3 at, Vec2 size) { return render_test::addSprite(world, path, at, size); }
    FramePixels draw() {
        world.frame(1.0 / 60.0);
        backend->finishFrame(false);
        return backend->readFrame();
    }
};

}  // namespace

TEST(CanvasPixels, ACanvasIsDrawnAtTheSizeOfTheScreenAndPlacesWhatItDrawsByReferencePixels) {
    Screen screen(1280, 720);
    // 2 x 2 units at (-3, 1): reference pixels 560..760 across, 340..540 down.
    screen.sprite("sprites/red.svg", {-3, 1, 0}, {2, 2});
    const FramePixels frame = screen.draw();
    ASSERT_EQ(frame.width, 1280);
    ASSERT_EQ(frame.height, 720);
    EXPECT_FLOAT_EQ(screen.backend->pixelScale(), 720.0f / 1080.0f);

    // Two thirds of each: 373..507 across, 227..360 down.
    EXPECT_TRUE(near(frame.at(440, 293), Color(1, 0, 0)));
    EXPECT_TRUE(near(frame.at(378, 232), Color(1, 0, 0)));
    EXPECT_TRUE(near(frame.at(502, 355), Color(1, 0, 0)));
    EXPECT_TRUE(near(frame.at(368, 293), kBackground));
    EXPECT_TRUE(near(frame.at(512, 293), kBackground));
    EXPECT_TRUE(near(frame.at(440, 222), kBackground));
    EXPECT_TRUE(near(frame.at(440, 365), kBackground));
}

TEST(CanvasPixels, PicturesAreMadeAtTheDrawnSizeButMeasureTheSameInReferencePixels) {
    Screen full(1920, 1080), small(1280, 720);
    const TextStyle style{.font = "DejaVuSans", .size = 48, .color = Color::white()};
    const TextureId fullText = full.backend->text("Starhollow", style);
    const TextureId smallText = small.backend->text("Starhollow", style);
    const Vec2 fullSize = full.backend->textureSize(fullText), smallSize = small.backend->textureSize(smallText);
    ASSERT_GT(fullSize.x, 0);
    // A label lays out alike on either screen (the font's hinting moves it by a pixel or two).
    EXPECT_NEAR(smallSize.x, fullSize.x, fullSize.x * 0.04f);
    EXPECT_NEAR(smallSize.y, fullSize.y, 3.0f);

    // A sprite asked for at 300 reference pixels: its raster has two thirds of the pixels across.
    const TextureId fullSprite = full.backend->texture("sprites/red.svg", 300, 300);
    const TextureId smallSprite = small.backend->texture("sprites/red.svg", 300, 300);
    EXPECT_NEAR(full.backend->textureSize(fullSprite).x, small.backend->textureSize(smallSprite).x, 1.5f);
    int fullWidth = 0, smallWidth = 0;
    SDL_QueryTexture(const_cast<SdlTextureCache&>(full.backend->textures()).use(fullSprite), nullptr, nullptr, &fullWidth, nullptr);
    SDL_QueryTexture(const_cast<SdlTextureCache&>(small.backend->textures()).use(smallSprite), nullptr, nullptr, &smallWidth,
                     nullptr);
    EXPECT_NEAR(float(smallWidth), float(fullWidth) * 2.0f / 3.0f, 1.0f);
}

TEST(CanvasPixels, TheCanvasIsTheLargestSixteenByNineBoxOfTheOutput) {
    const struct {
        int width, height;
        Vec2 canvas;
    } cases[] = {{1920, 1080, {1920, 1080}}, {1280, 720, {1280, 720}}, {1000, 1000, {1000, 563}}, {2400, 1080, {1920, 1080}}};
    for (const auto& c : cases) {
        Screen screen(c.width, c.height);
        EXPECT_EQ(screen.backend->canvasPixels(), c.canvas) << c.width << "x" << c.height;
    }

}

// Upright, turned, mirrored and flat shapes, a big mostly empty picture over them, a text: batched
// drawing (one draw per run of the same texture, only the covered cells of the big picture) must
// give the picture drawing them one by one gives.
TEST(CanvasPixels, BatchedDrawingGivesThePictureUnbatchedDrawingGives) {
    auto drawScene = [](bool batching) {
        auto screen = std::make_unique<Screen>(1280, 720);
        screen->backend->setBatching(batching);
        screen->sprite("sprites/quarters.svg", {-6, 2, 0}, {2, 2});
        screen->sprite("sprites/quarters.svg", {-3, 2, 0}, {2, 2}).flipX = true;
        SpriteRenderer& turned = screen->sprite("sprites/quarters.svg", {0, 2, 0}, {2, 2});
        turned.gameObject().setRotation(Quat::euler(0, 0, 30));
        screen->sprite("sprites/red.svg", {3, 2, 0}, {2, 2}).color = Color(1, 1, 1, 0.5f);
        screen->sprite("sprites/quarters.svg", {6, 2, 0}, {2, 2}).flipY = true;
        // Over the first two, half of it off the canvas's bottom.
        SpriteRenderer& sparse = screen->sprite("sprites/sparse.svg", {-4.5f, -3, 0}, {5.12f, 5.12f});
        sparse.sortingOrder = 5;
        SpriteRenderer& mirrored = screen->sprite("sprites/sparse.svg", {3, -1, 0}, {5.12f, 5.12f});
        mirrored.flipY = true;
        mirrored.sortingOrder = 5;
        screen->draw();  // the pictures are made on the first frame, the second draws them as every later one
        return screen->draw();
    };
    const FramePixels one = drawScene(false), batched = drawScene(true);
    ASSERT_EQ(one.width, batched.width);
    ASSERT_EQ(one.height, batched.height);
    int differing = 0, drawn = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x) {
            const auto a = one.at(x, y), b = batched.at(x, y);
            drawn += near(a, kBackground) ? 0 : 1;
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            // Copies and triangles round sub-pixel edges apart; a misplaced or missing piece differs wholly.
            differing += d > 40 ? 1 : 0;
        }
    EXPECT_GT(drawn, 60000);
    EXPECT_LT(differing, drawn / 100) << differing << " of " << drawn << " drawn pixels differ";
    // The big picture's bar and disc where they belong, in both worlds' orientations.
    // The upright one spans reference pixels 254..766 across from 584 down, its bar the top 40 of them;
    // the mirrored one 1004..1516 across and 384..896 down, its bar at the bottom.
    for (const FramePixels* frame : {&one, &batched}) {
        EXPECT_TRUE(near(frame->at(340, 402), Color(0, 0, 1)));
        EXPECT_TRUE(near(frame->at(840, 584), Color(0, 0, 1)));
        EXPECT_FALSE(near(frame->at(840, 560), Color(0, 0, 1)));
    }
}
