// The camera ripple: it moves the pixels of the finished frame around its centre, and leaves the
// frame alone at strength 0 or on a backend that cannot capture the frame.

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/ripple_effect.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "support/recording_backend.hpp"
#include "stripes.hpp"

#include <gtest/gtest.h>

using namespace eng;
using effects_test::Stripes;
using testing_support::RecordingBackend;

namespace {

struct RippleScene {
    explicit RippleScene(bool canCapture = true) : backend(192, 108, canCapture) {
        world.emplaceSystem<RenderSystem>(backend);
        Object& cam = world.create("Main Camera");
        cam.add<Camera>().background = Color::black();
        ripple = &cam.add<RippleEffect>();
        world.create("stripes").add<Stripes>();
    }
    std::vector<Color> frame() {
        world.frame(0.02);
        return backend.pixels();
    }
    int changedPixels(const std::vector<Color>& a, const std::vector<Color>& b, int fromX = 0, int toX = 192) const {
        int changed = 0;
        for (int y = 0; y < backend.height(); ++y)
            for (int x = fromX; x < toX; ++x)
                if (a[size_t(y * backend.width() + x)] != b[size_t(y * backend.width() + x)]) ++changed;
        return changed;
    }

    RecordingBackend backend;
    World world;
    RippleEffect* ripple = nullptr;
};

}  // namespace

TEST(RippleEffect, StrongRippleMovesPixelsNearItsCentreOnly) {
    RippleScene scene;
    const std::vector<Color> still = scene.frame();
    scene.ripple->setFloat(ripple_params::kAmount, 50);
    scene.ripple->setFloat(ripple_params::kCenterX, -6);  // 3 units from the left edge of the view
    scene.ripple->setFloat(ripple_params::kCenterY, 0);
    const std::vector<Color> rippled = scene.frame();

    EXPECT_EQ(scene.backend.captures, 1);
    // Left third of the screen (within a few units of the centre) is displaced...
    EXPECT_GT(scene.changedPixels(still, rippled, 0, 64), 500);
    // ...and beyond the ripple's reach (9 units: screen x 1260 and more) nothing moved.
    EXPECT_EQ(scene.changedPixels(still, rippled, 130, 192), 0);
}

TEST(RippleEffect, CentreIsAWorldPointSeenThroughTheCamera) {
    // The same ripple relative to the camera gives the same picture wherever the camera is.
    RippleScene atOrigin, moved;
    moved.world.find("Main Camera")->setPosition({20, -3, -10});
    for (RippleScene* s : {&atOrigin, &moved}) s->ripple->setFloat(ripple_params::kAmount, 40);
    moved.ripple->setFloat(ripple_params::kCenterX, 20);
    moved.ripple->setFloat(ripple_params::kCenterY, -3);
    // Stripes are drawn in canvas pixels, so both frames start from the same picture.
    EXPECT_EQ(atOrigin.frame(), moved.frame());
    EXPECT_GT(atOrigin.changedPixels(atOrigin.backend.pixels(), RippleScene().frame()), 500);
}

TEST(RippleEffect, StrengthZeroLeavesTheFrameUntouched) {
    RippleScene scene;
    const std::vector<Color> still = scene.frame();
    scene.ripple->setFloat(ripple_params::kAmount, 50);
    scene.frame();
    scene.ripple->setFloat(ripple_params::kAmount, 0);
    EXPECT_EQ(scene.frame(), still);
    EXPECT_EQ(scene.backend.captures, 1);
}

TEST(RippleEffect, BackendWithoutCaptureKeepsParametersAndDrawsNothing) {
    RippleScene scene(/*canCapture=*/false);
    const std::vector<Color> still = scene.frame();
    const size_t drawsPerFrame = scene.backend.calls.size();
    scene.ripple->setFloat(ripple_params::kAmount, 50);
    scene.ripple->setFloat(ripple_params::kCenterX, 1.5f);
    scene.ripple->setFloat(ripple_params::kCenterY, -2);
    EXPECT_EQ(scene.frame(), still);
    EXPECT_EQ(scene.backend.calls.size(), drawsPerFrame);
    EXPECT_FLOAT_EQ(scene.ripple->getFloat("_Amount"), 50);
    EXPECT_FLOAT_EQ(scene.ripple->getFloat("_CenterX"), 1.5f);
    EXPECT_FLOAT_EQ(scene.ripple->getFloat("_CenterY"), -2);
    EXPECT_FALSE(scene.ripple->hasFloat("_Unset"));
    EXPECT_FLOAT_EQ(scene.ripple->getFloat("_Unset"), 0);
}

TEST(RippleEffect, SwitchedOffRippleIsNotApplied) {
    RippleScene scene;
    const std::vector<Color> still = scene.frame();
    scene.ripple->setFloat(ripple_params::kAmount, 50);
    scene.ripple->setEnabled(false);
    EXPECT_EQ(scene.frame(), still);
    scene.ripple->setEnabled(true);
    EXPECT_NE(scene.frame(), still);
}
