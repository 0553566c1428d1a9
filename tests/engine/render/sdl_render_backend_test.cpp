// The SDL renderer drawing for real on the headless software canvas: sprites, text, caches, stand-ins.

#include "render_fixture.hpp"

#include "engine/effects/ripple_effect.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/log_capture.hpp"

#include <SDL_image.h>

#include <array>

using namespace eng;
using render_test::DrawnWorld;
using render_test::kBackground;
using render_test::addSprite;
using render_test::near;

namespace {

// A text label drawn at a canvas position, as a UI label would.
struct Label : Component, Drawable {
    std::string text = "Starhollow";
    Vec2 topLeft{1100, 300};
    TextStyle style{.font = "DejaVuSans-Bold", .size = 64, .color = Color::white()};
    void onEnable() override { renderSystemOf(*this)->add(*this); }
    void onDisable() override { renderSystemOf(*this)->remove(*this); }
    void draw(RenderContext& ctx) override {
        TextureId id = ctx.backend.text(text, style);
        Vec2 s = ctx.backend.textureSize(id);
        const Vec2 c[4] = {topLeft, topLeft + Vec2{s.x, 0}, topLeft + s, topLeft + Vec2{0, s.y}};
        ctx.backend.drawQuad(id, c, Color::white());
    }
};

int pixelsUnlike(const FramePixels& frame, Rect area, Color background) {
    int n = 0;
    for (int y = int(area.y); y < int(area.y + area.h); ++y)
        for (int x = int(area.x); x < int(area.x + area.w); ++x) n += near(frame.at(x, y), background) ? 0 : 1;
    return n;
}

}  // namespace

TEST(SdlRenderBackend, ScreenshotShowsTheSpriteAndTheTextOverTheBackground) {
    DrawnWorld scene;
    // 2 x 2 units at (-3, 1): canvas pixels 560..760 across, 340..540 down.
    addSprite(scene.world, "sprites/red.svg", {-3, 1, 0}, {2, 2});
    scene.world.create("Title").add<Label>();

    FramePixels frame = scene.drawFrame();
    ASSERT_EQ(frame.width, 1920);
    ASSERT_EQ(frame.height, 1080);
    EXPECT_TRUE(near(frame.at(660, 440), Color(1, 0, 0)));
    EXPECT_TRUE(near(frame.at(565, 345), Color(1, 0, 0)));
    EXPECT_TRUE(near(frame.at(555, 440), kBackground));  // just left of the sprite
    EXPECT_TRUE(near(frame.at(660, 545), kBackground));  // just below it
    EXPECT_TRUE(near(frame.at(100, 1000), kBackground));
    // The label: some bright glyph pixels where it was drawn, none beside it.
    EXPECT_GT(pixelsUnlike(frame, {1100, 300, 400, 80}, kBackground), 500);
    EXPECT_EQ(pixelsUnlike(frame, {1100, 420, 400, 80}, kBackground), 0);

    const std::string png = scene.assets.path() + "/shot.png";
    ASSERT_TRUE(scene.platform.saveScreenshot(png));
    SDL_Surface* saved = IMG_Load(png.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 1920);
    EXPECT_EQ(saved->h, 1080);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels) + 440 * rgba->pitch + 660 * 4;
    EXPECT_GT(px[0], 240);
    EXPECT_LT(px[1], 16);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(saved);
}

TEST(SdlRenderBackend, FlatColouredShapesBlendOverWhatIsBelow) {
    DrawnWorld scene;
    SdlRenderBackend& b = scene.backend();
    b.clear(Color(0, 0, 1));
    const Vertex tilted[3] = {{{600, 100}, Color(1, 0, 0, 0.5f), {}}, {{900, 150}, Color(1, 0, 0, 0.5f), {}},
                              {{650, 400}, Color(1, 0, 0, 0.5f), {}}};
    b.drawGeometry(0, tilted, 3, nullptr, 0);  // triangles
    b.fillRect({100, 100, 200, 200}, Color(1, 0, 0, 0.5f));  // upright: the renderer's rectangle fill
    scene.platform.present();
    const FramePixels f = b.readFrame();
    EXPECT_TRUE(near(f.at(200, 200), Color(0.5f, 0, 0.5f)));
    EXPECT_TRUE(near(f.at(700, 200), Color(0.5f, 0, 0.5f)));
}

TEST(SdlRenderBackend, SameTextAndStyleIsRasterisedOnceAnyChangeOnceMore) {
    DrawnWorld scene;
    SdlRenderBackend& b = scene.backend();
    TextStyle style;
    const TextureId first = b.text("Score: 10", style);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(b.text("Score: 10", style), first);
    EXPECT_EQ(b.textures().counts().textRasterisations, 1u);

    EXPECT_NE(b.text("Score: 11", style), first);
    EXPECT_EQ(b.textures().counts().textRasterisations, 2u);
    TextStyle red = style;
    red.color = Color(1, 0, 0);
    b.text("Score: 10", red);
    TextStyle big = style;
    big.size = 48;
    b.text("Score: 10", big);
    EXPECT_EQ(b.textures().counts().textRasterisations, 4u);
    EXPECT_EQ(b.text("Score: 10", style), first);
    EXPECT_EQ(b.textures().counts().textRasterisations, 4u);
    EXPECT_EQ(b.text("", style), 0u);
}

// Layers above keep the ids they were given; a dropped picture must come back under the same id.
TEST(SdlRenderBackend, TextPicturesAreBoundedAndADroppedOneIsMadeAgainWhenDrawn) {
    DrawnWorld scene;
    SdlRenderBackend& b = scene.backend();
    TextStyle style;
    const TextureId kept = b.text("kept", style);
    const TextureId dropped = b.text("dropped", style);
    const Vec2 droppedSize = b.textureSize(dropped);
    for (size_t i = 0; i + 2 < SdlTextureCache::kTextCapacity; ++i) b.text(std::to_string(i), style);
    b.text("kept", style);  // used again: now the most recent
    b.text("one too many", style);
    EXPECT_EQ(b.textures().liveTextCount(), SdlTextureCache::kTextCapacity);

    const uint64_t before = b.textures().counts().textRasterisations;
    EXPECT_EQ(b.text("kept", style), kept);
    EXPECT_EQ(b.textures().counts().textRasterisations, before);

    // The dropped label, drawn again by a holder of its old id: made again, same size, real pixels.
    EXPECT_EQ(b.textureSize(dropped), droppedSize);
    b.clear(Color::black());
    const Vec2 c[4] = {{100, 100}, {100 + droppedSize.x, 100}, {100 + droppedSize.x, 100 + droppedSize.y}, {100, 100 + droppedSize.y}};
    b.drawQuad(dropped, c, Color::white());
    scene.platform.present();
    EXPECT_EQ(b.textures().counts().textRasterisations, before + 1);
    EXPECT_GT(pixelsUnlike(b.readFrame(), {100, 100, droppedSize.x, droppedSize.y}, Color::black()), 50);
    EXPECT_EQ(b.text("dropped", style), dropped);
}

TEST(SdlRenderBackend, ARasterNotDrawnForAWhileIsDroppedAndComesBackUnderItsId) {
    DrawnWorld scene;
    SdlRenderBackend& b = scene.backend();
    const TextureId id = b.texture("sprites/red.svg", 200, 200);
    for (uint64_t i = 0; i < SdlTextureCache::kRasterIdleFrames + SdlTextureCache::kEvictionPeriod; ++i) b.finishFrame(false);
    EXPECT_EQ(b.textures().counts().svgRasterisations, 1u);

    b.clear(Color::black());
    const Vec2 c[4] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    b.drawQuad(id, c, Color::white());
    b.finishFrame(false);
    EXPECT_EQ(b.textures().counts().svgRasterisations, 2u);
    EXPECT_TRUE(near(b.readFrame().at(100, 100), Color(1, 0, 0)));
}

TEST(SdlRenderBackend, SvgIsRasterisedPerSizeStepNotPerPixel) {
    DrawnWorld scene;
    SdlRenderBackend& b = scene.backend();
    const TextureId at100 = b.texture("sprites/red.svg", 100, 100);
    EXPECT_EQ(b.texture("sprites/red.svg", 103, 101), at100);
    EXPECT_EQ(b.textures().counts().svgRasterisations, 1u);
    const TextureId at200 = b.texture("sprites/red.svg", 200, 200);
    EXPECT_NE(at200, at100);
    EXPECT_EQ(b.textures().counts().svgRasterisations, 2u);
    EXPECT_GE(b.textureSize(at200).x, 200.0f);

    // Never smaller than asked, never more than one step (about 19 %) larger.
    for (int px = 1; px <= SdlTextureCache::kMaxRasterSize; ++px) {
        const int bucket = SdlTextureCache::rasterBucket(px);
        ASSERT_GE(bucket, px);
        ASSERT_LE(bucket, std::max(8, int(px * 1.19f) + 1)) << px;
    }
}

TEST(SdlRenderBackend, PngIsLoadedOnceAtItsOwnSizeWhateverSizeIsAsked) {
    DrawnWorld scene;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(picture, (scene.assets.path() + "/sprites/green.png").c_str()), 0);
    SDL_FreeSurface(picture);

    SdlRenderBackend& b = scene.backend();
    const TextureId id = b.texture("sprites/green.png", 500, 500);
    EXPECT_EQ(b.texture("sprites/green.png", 20, 20), id);
    EXPECT_EQ(b.textureSize(id), (Vec2{64, 32}));
    EXPECT_EQ(b.textures().counts().imageLoads, 1u);
    addSprite(scene.world, "sprites/green.png", {0, 0, 0}, {2, 1});
    EXPECT_TRUE(near(scene.drawFrame().at(960, 540), Color(0, 1, 0)));
}

TEST(SdlRenderBackend, MissingOrBrokenImagesLogOnceAndDrawMagenta) {
    for (const char* sprite : {"sprites/nowhere.svg", "sprites/broken.svg", "sprites/broken.png"}) {
        testing_support::LogCapture log;
        DrawnWorld scene;
        scene.assets.write("sprites/broken.svg", "<svg this is not");
        scene.assets.write("sprites/broken.png", "\x89PNG but not really");
        addSprite(scene.world, sprite, {0, 0, 0}, {1, 1});
        FramePixels frame = scene.drawFrame();
        scene.drawFrame();
        EXPECT_TRUE(near(frame.at(960, 540), Color(1, 0, 1))) << sprite;
        size_t lines = 0;
        for (const auto& l : log.lines()) lines += l.find(sprite) != std::string::npos;
        EXPECT_EQ(lines, 1u) << sprite;
    }
}

TEST(SdlRenderBackend, CapturedFrameIsTheFrameSoFarAndDrawingGoesOnOnAFreshCanvas) {
    DrawnWorld scene;
    SdlRenderBackend& b = scene.backend();
    b.clear(Color(0, 0, 1));
    b.fillRect({0, 0, 960, 1080}, Color(1, 0, 0));
    ASSERT_TRUE(b.supportsFrameCapture());
    const TextureId frame = b.captureFrame();
    EXPECT_EQ(b.textureSize(frame), (Vec2{1920, 1080}));
    // Drawn back shifted by half a screen, as a post effect would displace it.
    const Vec2 c[4] = {{960, 0}, {2880, 0}, {2880, 1080}, {960, 1080}};
    b.drawQuad(frame, c, Color::white());
    scene.platform.present();
    FramePixels shot = b.readFrame();
    EXPECT_TRUE(near(shot.at(1200, 500), Color(1, 0, 0)));
    EXPECT_TRUE(near(shot.at(300, 500), Color(0, 0, 0)));  // the fresh canvas is black
}

TEST(SdlRenderBackend, RippleOverTheCapturedFrameMovesRealPixels) {
    DrawnWorld scene;
    // Stripes one unit wide across the view, so that any sideways push shows.
    for (int i = -9; i <= 9; i += 2) addSprite(scene.world, "sprites/red.svg", {float(i), 0, 0}, {1, 10.8f});
    RippleEffect& ripple = scene.world.create("ripple").add<RippleEffect>();
    const FramePixels still = scene.drawFrame();

    ripple.setFloat(ripple_params::kAmount, 50);
    const FramePixels rippled = scene.drawFrame();
    int changed = 0;
    for (int y = 0; y < 1080; y += 4)
        for (int x = 0; x < 1920; x += 4) changed += near(still.at(x, y), Color(1, 0, 0)) != near(rippled.at(x, y), Color(1, 0, 0));
    EXPECT_GT(changed, 1000);
    // Beyond its radius the frame is drawn back where it was.
    EXPECT_EQ(near(still.at(4, 4), Color(1, 0, 0)), near(rippled.at(4, 4), Color(1, 0, 0)));
    EXPECT_EQ(near(still.at(1915, 1075), kBackground), near(rippled.at(1915, 1075), kBackground));
}

TEST(SdlRenderBackend, AfterALostDeviceEverythingIsMadeAgainOnDemand) {
    DrawnWorld scene;
    addSprite(scene.world, "sprites/red.svg", {0, 0, 0}, {2, 2});
    SdlRenderBackend& b = scene.backend();
    const TextureId label = b.text("Level 3", TextStyle{});
    scene.drawFrame();

    const uint64_t before = b.textures().counts().svgRasterisations;

    b.deviceReset();
    const FramePixels frame = scene.drawFrame();
    EXPECT_TRUE(near(frame.at(960, 540), Color(1, 0, 0)));
    EXPECT_EQ(b.textures().counts().svgRasterisations, before + 1);
    EXPECT_EQ(b.text("Level 3", TextStyle{}), label);  // ids given out before the loss still hold
    EXPECT_NE(b.textureSize(label), Vec2{});
    EXPECT_TRUE(b.supportsFrameCapture());
}

TEST(SdlRenderBackend, MirroredUprightSpritesDrawOnTheSoftwareCanvas) {
    // The mirrored world draws unrotated sprites turned about x, and shots fly turned about z; each
    // quarter must land where the turn puts it (the software renderer once crashed on these).
    struct Case {
        Vec3 euler;
        bool flipX;
        Color topLeft;
    };
    const Case cases[] = {
        {{180, 0, 0}, false, Color(0, 0, 1)},  // upside down: the bottom-left quarter on top
        {{0, 0, 180}, false, Color(1, 1, 0)},  // half turn: bottom-right on top-left
        {{0, 0, 0}, true, Color(0, 1, 0)},     // mirrored left to right
        {{180, 0, 0}, true, Color(1, 1, 0)},
    };
    for (const Case& c : cases) {
        DrawnWorld scene;
        SpriteRenderer& s = addSprite(scene.world, "sprites/quarters.svg", {0, -2, 0}, {4, 4});
        s.gameObject().setEulerAngles(c.euler);
        s.flipX = c.flipX;
        FramePixels frame = scene.drawFrame();
        // The sprite spans canvas 760..1160 across and 540..940 down, turned about its own centre.
        EXPECT_TRUE(near(frame.at(860, 640), c.topLeft)) << c.euler.x << " " << c.euler.z << " " << c.flipX;
    }
}

TEST(SdlRenderBackend, EveryShippedSvgGetsPastTheCachesChecksAndRasterises) {
    const char* shipped = std::getenv("STARHOLLOW_ASSET_DIR");
    ASSERT_NE(shipped, nullptr);
    testing_support::LogCapture log;
    Platform platform(PlatformOptions{.headless = true, .wantFramesDrawn = true, .assetDir = shipped});
    SdlRenderBackend& b = *platform.sdlBackend();
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string relative = std::filesystem::relative(entry.path(), shipped).string();
        EXPECT_GE(b.textureSize(b.texture(relative, 48, 48)).x, 8.0f) << relative;
        ++count;
    }
    EXPECT_GT(count, 0);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// In the background the GPU is off limits; labels made meanwhile must still lay out and then show.
TEST(SdlRenderBackend, WhilePausedNothingTouchesTheGpuAndWhatWasAskedForShowsOnReturn) {
    render_test::AssetFolder assets;
    Platform platform(PlatformOptions{.headless = false, .assetDir = assets.path(), .windowWidth = 1920, .windowHeight = 1080});
    ASSERT_TRUE(platform.hasWindow());
    SdlRenderBackend& b = *platform.sdlBackend();
    Input input;
    auto minimised = [&](bool on) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(platform.window());
        e.window.event = on ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
        SDL_PushEvent(&e);
        platform.pollEvents(input);
    };

    minimised(true);
    ASSERT_TRUE(b.suspended());
    const TextureId label = b.text("Paused", TextStyle{});
    const TextureId sprite = b.texture("sprites/red.svg", 200, 200);
    EXPECT_GT(b.textureSize(label).x, 0.0f);  // known at once, for layout
    EXPECT_GT(b.textureSize(sprite).x, 0.0f);
    b.clear(Color(0, 0, 1));
    b.drawQuad(sprite, std::array<Vec2, 4>{Vec2{0, 0}, {200, 0}, {200, 200}, {0, 200}}.data(), Color::white());
    platform.present();

    minimised(false);
    ASSERT_FALSE(b.suspended());
    b.clear(Color(0, 0, 1));
    b.drawQuad(sprite, std::array<Vec2, 4>{Vec2{0, 0}, {200, 0}, {200, 200}, {0, 200}}.data(), Color::white());
    const Vec2 s = b.textureSize(label);
    b.drawQuad(label, std::array<Vec2, 4>{Vec2{500, 500}, {500 + s.x, 500}, {500 + s.x, 500 + s.y}, {500, 500 + s.y}}.data(),
               Color::white());
    platform.present();
    const FramePixels f = b.readFrame();
    EXPECT_TRUE(near(f.at(100, 100), Color(1, 0, 0)));
    EXPECT_GT(pixelsUnlike(f, {500, 500, s.x, s.y}, Color(0, 0, 1)), 50);
}
