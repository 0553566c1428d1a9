// The mages as the screen shows them, drawn for real on a software canvas with the shipped art: the
// blue mage's shadow takes its body over from the right as the mask slides in with its falling health,
// and the Shadow Mage's body falls away cell by cell as Dissolve lowers its TransformDissolve. Each
// frame is held still (time scale 0) and compared with frames of the same moment where one look is
// switched off or shown whole, so the bars, the backdrop and the other looks cancel out.

#include "bosses/final_battle/final_battle_fixture.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_render_backend.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/blue_mage/blue_mage.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/enemies/common/enemy_health.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace finaltest {
namespace {

constexpr int kCanvasW = 1920, kCanvasH = 1080;
constexpr float kPixelsPerUnit = 100;  // the default camera's view is 19.2 x 10.8 units

bool differ(eng::FramePixels::Pixel a, eng::FramePixels::Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40;
}

class MagePictures : public FinalBattleFixture {
protected:
    std::unique_ptr<eng::Platform> platform;
    eng::Object* camera = nullptr;

    void SetUp() override {
        platform = std::make_unique<eng::Platform>(eng::PlatformOptions{.headless = true, .wantFramesDrawn = true});
        build(11, true, &platform->renderBackend());
        camera = &world->create("Main Camera");
        camera->add<eng::Camera>();
        drawing(false);
    }
    void drawing(bool on) { world->system<eng::RenderSystem>()->setDrawing(on); }
    void lookAt(eng::Vec3 p) { camera->setPosition({p.x, p.y, -10}); }
    eng::FramePixels draw() {
        drawing(true);
        frames(1);
        platform->present();
        drawing(false);
        return platform->sdlBackend()->readFrame();
    }
    // The canvas pixel of a world point, the camera looking at `centre`.
    static int column(float x, eng::Vec3 centre) { return int(kCanvasW / 2 + (x - centre.x) * kPixelsPerUnit); }
    static int row(float y, eng::Vec3 centre) { return int(kCanvasH / 2 - (y - centre.y) * kPixelsPerUnit); }
};

eng::SpriteRenderer& lookOf(eng::Object& body, const char* name) {
    eng::Object* o = body.findChild(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->get<eng::SpriteRenderer>();
}

}  // namespace

TEST_F(MagePictures, TheBlueMagesShadowTakesItsBodyOverFromTheMasksEdge) {
    game::BlueMage& blue = *fight.blueMage;
    // No band is entered: no hand comes out to cover the body.
    blue.HandsActivated100 = blue.HandsActivated75 = blue.HandsActivated50 = blue.HandsActivated25 = true;
    eng::Object& body = blue.gameObject();
    eng::SpriteRenderer& own = lookOf(body, "Look");
    eng::SpriteRenderer& shadow = lookOf(body, "Shadow Look");
    const eng::Vec3 at = body.position();
    lookAt(at);
    world->clock().timeScale = 0;

    for (float fraction : {1.0f, 0.8f, 0.6f, 0.0f}) {
        SCOPED_TRACE(fraction);
        fight.blueHealth->health = fight.blueHealth->maxHealth * fraction;
        const eng::FramePixels seen = draw();
        own.maskInteraction = eng::MaskInteraction::None;
        shadow.setEnabled(false);
        const eng::FramePixels ownOnly = draw();
        own.setEnabled(false);
        shadow.setEnabled(true);
        shadow.maskInteraction = eng::MaskInteraction::None;
        const eng::FramePixels shadowOnly = draw();
        own.setEnabled(true);
        own.maskInteraction = eng::MaskInteraction::VisibleOutsideMask;
        shadow.maskInteraction = eng::MaskInteraction::VisibleInsideMask;

        // The mask (6.4 wide) stands 5 right of the body at full health and on it at none.
        const float edge = at.x + 5 * fraction - 3.2f;
        int ownSide = 0, ownKept = 0, shadowSide = 0, shadowKept = 0;
        for (int x = column(at.x - 1.6f, at); x < column(at.x + 1.6f, at); x += 2) {
            const float worldX = at.x + (x - kCanvasW / 2) / kPixelsPerUnit;
            if (std::abs(worldX - edge) < 0.08f) continue;  // the edge's own pixels
            for (int y = row(at.y + 2, at); y < row(at.y - 2, at); y += 2) {
                const auto a = ownOnly.at(x, y), b = shadowOnly.at(x, y), s = seen.at(x, y);
                if (!differ(a, b)) continue;  // the two looks agree here: nothing to tell
                if (worldX < edge) {
                    ++ownSide;
                    ownKept += !differ(s, a);
                } else {
                    ++shadowSide;
                    shadowKept += !differ(s, b);
                }
            }
        }
        if (fraction == 1.0f) {
            EXPECT_EQ(shadowSide, 0) << "the mask is off the body at full health";
        }
        if (fraction == 0.0f) {
            EXPECT_EQ(ownSide, 0) << "the mask covers the body at none";
        }
        // A cut sprite is drawn as textured pieces and a whole one as a copy: their outlines may differ
        // by a shade. The wrong look on a side would keep nearly nothing.
        EXPECT_GE(ownKept, ownSide * 9 / 10) << "its own look left of the mask's edge";
        EXPECT_GE(shadowKept, shadowSide * 9 / 10) << "the shadow right of it";
        if (fraction == 0.8f || fraction == 0.6f) {
            EXPECT_GT(ownSide, 500) << "both looks show";
        }
        if (fraction == 0.8f || fraction == 0.6f) {
            EXPECT_GT(shadowSide, 500) << "both looks show";
        }
    }
}

TEST_F(MagePictures, TheShadowMagesBodyFallsAwayAsDissolveLowersItsAmount) {
    startShadowPhase();
    quietSpawners();
    game::ShadowMage& mage = *fight.shadowMage;
    mage.ShadowShield->setActive(false);  // its bubble would cover the head
    mage.ShadowLaser->setActive(false);
    eng::Object& head = mage.gameObject();
    eng::SpriteRenderer& body = *head.get<eng::SpriteRenderer>();
    world->clock().timeScale = 0;  // the head stops drifting and its clips stand
    const eng::Vec3 at = head.position();
    lookAt(at);

    body.setEnabled(false);
    const eng::FramePixels without = draw();
    body.setEnabled(true);
    auto bodyPixels = [&](const eng::FramePixels& f) {
        int n = 0;
        for (int x = column(at.x - 1.7f, at); x < column(at.x + 1.7f, at); x += 2)
            for (int y = row(at.y + 1.7f, at); y < row(at.y - 1.7f, at); y += 2) n += differ(f.at(x, y), without.at(x, y));
        return n;
    };
    const int whole = bodyPixels(draw());
    ASSERT_GT(whole, 3000) << "the body is seen once it fights";

    mage.Dissolve();
    struct Step {
        float amount;
        float least, most;  // of the whole body's pixels still seen
    };
    for (const Step& s : {Step{1, 0.97f, 1.0f}, Step{0.5f, 0.3f, 0.75f}, Step{0.2f, 0.05f, 0.4f}, Step{0, 0, 0.01f}}) {
        SCOPED_TRACE(s.amount);
        mage.TransformDissolve = s.amount;
        const int seen = bodyPixels(draw());
        EXPECT_GE(seen, int(whole * s.least));
        EXPECT_LE(seen, int(whole * s.most) + 1);
    }
}

}  // namespace finaltest
