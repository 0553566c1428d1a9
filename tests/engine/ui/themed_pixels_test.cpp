// The theme drawn for real on the software canvas: the pictures land where the controls are, in their
// colours, and a pressed button changes what is on the screen.

#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_render_backend.hpp"
#include "engine/ui/ui_factory.hpp"
#include "engine/ui/ui_system.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace eng;

namespace {

struct DrawnMenu {
    Platform platform{PlatformOptions{.headless = true, .wantFramesDrawn = true,
                                      .assetDir = std::getenv("STARHOLLOW_ASSET_DIR") ? std::getenv("STARHOLLOW_ASSET_DIR") : "assets"}};
    World world;
    DrawnMenu() {
        world.emplaceSystem<RenderSystem>(platform.renderBackend());
        world.emplaceSystem<UISystem>();
        world.create("Main Camera").add<Camera>().background = Color::black();
    }
    FramePixels frame() {
        world.frame(1.0 / 60);
        platform.present();
        return platform.sdlBackend()->readFrame();
    }
};

bool violet(FramePixels::Pixel p) { return p.b > 120 && p.b > p.g + 40 && p.r > 60; }
bool gold(FramePixels::Pixel p) { return p.r > 200 && p.g > 140 && p.b < 160; }
bool dark(FramePixels::Pixel p) { return p.r < 60 && p.g < 60 && p.b < 90; }

}  // namespace

TEST(ThemedPixels, ButtonsAndSlidersShowTheirPicturesAndState) {
    DrawnMenu m;
    ASSERT_NE(m.platform.sdlBackend(), nullptr);
    Object& menu = ui::makeCanvas(m.world, "Menu");
    ui::makeButton(menu, "Play", "", ui::Place::centred({0, 200}, {640, 104}));  // stretched twice as wide
    ui::makeSlider(menu, "Music", ui::Place::centred({0, -200}, {960, 32}), 0, 1, 0.25f);

    FramePixels f = m.frame();
    // The face of the button, its stretched middle and near its ends (the nine-slice keeps the rounded
    // ends, so just inside the box corner there is no face).
    EXPECT_TRUE(violet(f.at(960, 330)));
    EXPECT_TRUE(violet(f.at(700, 330)));
    EXPECT_FALSE(violet(f.at(642, 292)));
    EXPECT_TRUE(dark(f.at(960, 100)));  // nothing drawn above it
    // The slider: filled gold on its first quarter, the dark track after the knob.
    EXPECT_TRUE(gold(f.at(600, 740)));
    EXPECT_TRUE(dark(f.at(1300, 740)));

    // Pressed, the face is pushed down: a row just under the face's top edge shows something else.
    const FramePixels::Pixel before = f.at(960, 292);
    m.world.input().push({PointerEvent::Type::Down, 1, {960, 340}});
    f = m.frame();
    const FramePixels::Pixel after = f.at(960, 292);
    EXPECT_NE(before.r + before.g * 256 + before.b * 65536, after.r + after.g * 256 + after.b * 65536);
}
