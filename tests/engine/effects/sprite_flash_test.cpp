// A sprite that flashes once each time it is enabled: it grows to its end size and fades out in game
// time, and a second showing starts again from the authored look.

#include "engine/core/world.hpp"
#include "engine/effects/sprite_flash.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 64;  // exact in binary

struct FlashScene {
    World world;
    Object& o = world.create("Flash");
    SpriteRenderer& sprite = o.add<SpriteRenderer>();

    FlashScene() {
        sprite.sprite = "sprites/effects/rift_ring.svg";
        sprite.color.a = 0.8f;
        SpriteFlash authored;  // set up before it is added, as a template builds it
        authored.seconds = 0.5f;
        authored.fromScale = 0.5f;
        authored.toScale = 1.5f;
        o.add<SpriteFlash>(authored);
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.frame(kFrame);
    }
    float scale() const { return o.localScale().x; }
};

TEST(SpriteFlash, GrowsAndFadesOverItsSecondsThenStaysGone) {
    FlashScene s;
    EXPECT_FLOAT_EQ(s.scale(), 0.5f);
    EXPECT_FLOAT_EQ(s.sprite.color.a, 0.8f);
    s.run(0.25);
    EXPECT_GT(s.scale(), 1.0f);  // most of the growth comes first
    EXPECT_LT(s.scale(), 1.5f);
    EXPECT_GT(s.sprite.color.a, 0.4f);  // while the brightness lingers
    EXPECT_LT(s.sprite.color.a, 0.8f);
    s.run(0.3);
    EXPECT_FLOAT_EQ(s.scale(), 1.5f);
    EXPECT_FLOAT_EQ(s.sprite.color.a, 0.0f);
}

TEST(SpriteFlash, StandsStillWhileGameTimeIsStopped) {
    FlashScene s;
    s.run(0.125);
    const float scale = s.scale(), alpha = s.sprite.color.a;
    s.world.clock().timeScale = 0;
    s.run(1);
    EXPECT_FLOAT_EQ(s.scale(), scale);
    EXPECT_FLOAT_EQ(s.sprite.color.a, alpha);
}

TEST(SpriteFlash, EachEnableFlashesAgainAtTheAuthoredBrightness) {
    FlashScene s;
    s.run(0.6);
    s.o.setActive(false);
    s.o.setActive(true);
    EXPECT_FLOAT_EQ(s.scale(), 0.5f);
    EXPECT_FLOAT_EQ(s.sprite.color.a, 0.8f);
    s.run(0.6);
    EXPECT_FLOAT_EQ(s.sprite.color.a, 0.0f);
}

TEST(SpriteFlash, WithoutASpriteItSaysSoAndStillScales) {
    testing_support::LogCapture log;
    World world;
    Object& o = world.create("Bare");
    SpriteFlash authored;
    authored.seconds = 0.25f;
    o.add<SpriteFlash>(authored);
    for (int i = 0; i < 32; ++i) world.frame(kFrame);
    EXPECT_TRUE(log.contains("sprite flash on Bare has no sprite to flash"));
    EXPECT_FLOAT_EQ(o.localScale().x, 1.2f);
}

}  // namespace
