// The camera ripple on the real renderer (SDL's software renderer, headless): the captured frame
// comes back displaced near the ripple's centre and untouched beyond its reach.

#include "engine/core/object.hpp"
#include "engine/effects/ripple_effect.hpp"
#include "engine/render/render_fixture.hpp"
#include "stripes.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace eng;
using effects_test::Stripes;

namespace {

// Pixels of the column range whose colour moved by more than rounding.
int changedPixels(const FramePixels& a, const FramePixels& b, int fromX, int toX) {
    int changed = 0;
    for (int y = 0; y < a.height; y += 4) {
        for (int x = fromX; x < toX; x += 2) {
            const auto p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++changed;
        }
    }
    return changed;
}

}  // namespace

TEST(RippleOnSoftwareRenderer, MovesThePixelsOfTheFrameAroundItsCentre) {
    render_test::DrawnWorld scene;
    ASSERT_TRUE(scene.backend().supportsFrameCapture());
    scene.world.create("stripes").add<Stripes>();
    auto& ripple = scene.world.find("Main Camera")->add<RippleEffect>();
    const FramePixels still = scene.drawFrame();

    ripple.setFloat(ripple_params::kAmount, 50);
    ripple.setFloat(ripple_params::kCenterX, -6);  // screen x 360
    ripple.setFloat(ripple_params::kCenterY, 0);
    const FramePixels rippled = scene.drawFrame();
    EXPECT_GT(changedPixels(still, rippled, 0, 640), 1000);
    EXPECT_EQ(changedPixels(still, rippled, 1300, 1920), 0);  // beyond its 9 units

    ripple.setFloat(ripple_params::kAmount, 0);
    EXPECT_EQ(changedPixels(still, scene.drawFrame(), 0, 1920), 0);
}
