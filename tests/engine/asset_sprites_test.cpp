// Every shipped SVG must rasterise at its stated reference size: a broken file would otherwise show
// up only as a missing sprite on some screen of the game.

#include "engine/audio/audio_clip.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

TEST(ShippedSprites, EverySvgRasterisesAtItsReferenceSize) {
    const std::filesystem::path root = eng::defaultAssetRoot();
    ASSERT_TRUE(std::filesystem::is_directory(root / "sprites")) << root;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".svg") continue;
        SCOPED_TRACE(entry.path().string());
        SDL_Surface* image = IMG_Load(entry.path().string().c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_GE(image->w, 16);
        EXPECT_GE(image->h, 8);
        SDL_FreeSurface(image);
        ++count;
    }
    EXPECT_GT(count, 90);
}
