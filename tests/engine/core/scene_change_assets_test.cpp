// A scene change lets go of the pictures and sounds the scene before used and the next one does not,
// and keeps, without making them again, those both use.

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/scenes.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace eng;

namespace {

constexpr const char* kGreenSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<rect x="0" y="0" width="100" height="100" fill="#00ff00"/></svg>)";

struct TwoScenes : testing::Test {
    render_test::AssetFolder assets;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<World> world = std::make_unique<World>();
    AudioSystem* audio = nullptr;

    void SetUp() override {
        const char* shipped = std::getenv("STARHOLLOW_ASSET_DIR");
        ASSERT_NE(shipped, nullptr);
        std::filesystem::create_directory_symlink(std::filesystem::path(shipped) / "sounds",
                                                  std::filesystem::path(assets.path()) / "sounds");
        assets.write("sprites/green.svg", kGreenSvg);
        platform = std::make_unique<Platform>(PlatformOptions{.headless = true, .wantFramesDrawn = true, .assetDir = assets.path()});
        world->emplaceSystem<RenderSystem>(platform->renderBackend());
        // The test environment's dummy sound driver: a mixer that really plays.
        audio = &world->emplaceSystem<AudioSystem>(AudioSystem::Output::Device, assets.path());
        // The title: a red square and the coin's sound; the level: the quarters, a green square, the
        // coin's sound again and a hit.
        world->scenes().add(0, "Title", [this](World& w) { build(w, {"sprites/red.svg", "sprites/quarters.svg"}, {"sounds/Coin.wav", "sounds/HeartHeal.wav"}); });
        world->scenes().add(1, "Level", [this](World& w) { build(w, {"sprites/quarters.svg", "sprites/green.svg"}, {"sounds/HeartHeal.wav", "sounds/BunnyHit.wav"}); });
    }
    void TearDown() override {
        world.reset();  // its drawables and sources before the platform and its backend
        platform.reset();
    }

    void build(World& w, std::initializer_list<const char*> sprites, std::initializer_list<const char*> sounds) {
        w.create("Main Camera").add<Camera>();
        float x = -4;
        for (const char* path : sprites) render_test::addSprite(w, path, {x += 3, 0, 0}, {2, 2});
        for (const char* path : sounds) w.create(path).add<AudioSource>().clip = audio->clips().load(path);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->frame(1.0 / 60.0);
            platform->present();
        }
    }
    SdlTextureCache& textures() { return const_cast<SdlTextureCache&>(platform->sdlBackend()->textures()); }
    // The id a 2 x 2 unit sprite is drawn with (200 canvas pixels).
    TextureId sprite(const char* path) { return platform->sdlBackend()->texture(path, 200, 200); }
};

}  // namespace

TEST_F(TwoScenes, WhatTheNextSceneDoesNotUseGoesAndWhatItUsesStaysWithoutBeingMadeAgain) {
    ASSERT_TRUE(world->scenes().loadNow("Title"));
    frames(3);
    const TextureId red = sprite("sprites/red.svg"), quarters = sprite("sprites/quarters.svg");
    ASSERT_TRUE(textures().resident(red));
    ASSERT_TRUE(textures().resident(quarters));
    const uint64_t rasterised = textures().counts().svgRasterisations;
    std::weak_ptr<const AudioClip> coin = audio->clips().load("sounds/Coin.wav");
    const std::shared_ptr<const AudioClip> jump = audio->clips().load("sounds/HeartHeal.wav");
    const AudioClip* jumpBefore = jump.get();
    ASSERT_FALSE(coin.expired());
    ASSERT_NE(jumpBefore, nullptr);

    ASSERT_TRUE(world->scenes().loadNow("Level"));
    frames(1);
    // The sound the level does not hold is let go in its first frame; the shared one is the same clip.
    EXPECT_TRUE(coin.expired());
    EXPECT_EQ(audio->clips().load("sounds/HeartHeal.wav").get(), jumpBefore);
    EXPECT_EQ(audio->clips().size(), 2u);

    // Pictures go once the level has drawn for a while without them.
    frames(int(SdlTextureCache::kSceneSettleFrames) - 2);
    EXPECT_TRUE(textures().resident(red));
    frames(1);
    EXPECT_FALSE(textures().resident(red));
    EXPECT_TRUE(textures().resident(quarters));
    // Only the green square was rasterised for the level: the quarters were kept as they were.
    EXPECT_EQ(textures().counts().svgRasterisations, rasterised + 1);

    // Back on the title, the red square is made again under its old id.
    ASSERT_TRUE(world->scenes().loadNow("Title"));
    frames(2);
    EXPECT_TRUE(textures().resident(red));
    EXPECT_EQ(sprite("sprites/red.svg"), red);
    EXPECT_EQ(textures().counts().svgRasterisations, rasterised + 2);
    EXPECT_NE(audio->clips().load("sounds/Coin.wav"), nullptr);
}

TEST_F(TwoScenes, MusicASurvivorPlaysOnThroughTheChangeKeepsPlaying) {
    ASSERT_TRUE(audio->hasDevice());
    ASSERT_TRUE(world->scenes().loadNow("Title"));
    Object& radio = world->create("Music");
    world->keepAcrossScenes(radio);
    AudioSource& music = radio.add<AudioSource>();
    music.clip = audio->clips().load("sounds/DungeonMusic.wav");
    music.loop = true;
    music.play();
    frames(2);
    const int channel = audio->channelOf(music);
    ASSERT_GE(channel, 0);
    const AudioClip* before = music.clip.get();

    ASSERT_TRUE(world->scenes().loadNow("Level"));
    frames(2);
    // Nothing of the level holds the music, its player does: the same samples play on the same channel.
    EXPECT_EQ(audio->clips().load("sounds/DungeonMusic.wav").get(), before);
    EXPECT_EQ(audio->channelOf(music), channel);
    EXPECT_TRUE(music.isPlaying());
}
