/*
 * Checks how the HUD shows the character's state. The fixture builds a small HUD around a
 * character whose flags the tests set by hand, then runs frames until the fades, scalings and
 * slides have ended and compares the final values. Silence and poison are picked up from the flags
 * during a frame, while the change of mana bar is asked for with ChangeManaInUse.
 */
#include "game/player/ui_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "game/player/character.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Hud : ::testing::Test {
    World w;
    game::character* cha = nullptr;
    game::UIManager* hud = nullptr;
    Object* light = nullptr;
    Object* dark = nullptr;
    Object* poison = nullptr;
    CanvasGroup* group = nullptr;
    CanvasGroup* silence = nullptr;

    void SetUp() override {
        w.emplaceSystem<TweenSystem>();
        cha = &w.create("Character").add<game::character>();
        cha->setEnabled(false);  // only its flags are read
        Object& root = w.create("HUD");
        group = &root.add<CanvasGroup>();
        light = &w.create("Mana Light", &root);
        light->add<Image>();
        dark = &w.create("Mana Dark", &root);
        dark->add<Image>();
        poison = &w.create("Poison", &root);
        // Poison starts at scale zero and the silence overlay at alpha 0, so both are hidden until
        // a flag brings them in.
        poison->setLocalScale({0, 0, 0});
        Object& overlay = w.create("Silenced", &root);
        silence = &overlay.add<CanvasGroup>();
        silence->alpha = 0;
        hud = &root.add<game::UIManager>();
        hud->ManaTearLight = light;
        hud->ManaTearDark = dark;
        hud->hudCanvasGroup = group;
        hud->SilenecedCanvas = silence;
        hud->PosionDropUI = poison;
        hud->Chain1 = &w.create("Chain1", &overlay);
        hud->Chain2 = &w.create("Chain2", &overlay);
        hud->Cha = cha;
    }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient just under a whole number
        // does not lose a frame: 1.1 s gives 66.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) w.frame(kFrame);
    }
};

}  // namespace

TEST_F(Hud, ManaInUseFollowsTheWorldAndTheHudFadesIn) {
    w.frame(kFrame);
    // The first frame leaves the HUD fully transparent, the starting point of the fade.
    EXPECT_EQ(group->alpha, 0);
    seconds(1.5);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // The normal world pays from the dark bar.
    EXPECT_FLOAT_EQ(dark->localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(light->localScale().x, 1.0f);
    EXPECT_EQ(dark->get<Image>()->color, hud->ColorDarkUp);
    EXPECT_EQ(light->get<Image>()->color, hud->ColorLightDown);

    // The flag has to change before the call, which picks the bar to enlarge from it.
    cha->top = true;
    hud->ChangeManaInUse();
    seconds(1.1);
    EXPECT_FLOAT_EQ(light->localScale().x, 1.3f);
    EXPECT_FLOAT_EQ(dark->localScale().x, 1.0f);
    EXPECT_EQ(light->get<Image>()->color, hud->ColorLightUp);
    EXPECT_EQ(dark->get<Image>()->color, hud->ColorDarkDown);
}

TEST_F(Hud, SilenceAndPoisonShowOncePerChange) {
    w.frame(kFrame);
    cha->silenced = true;
    cha->isPoisoned = true;
    seconds(1.1);
    EXPECT_FLOAT_EQ(silence->alpha, 1);
    // The chains meet at zero while silenced and return to their away positions afterwards.
    EXPECT_EQ(hud->Chain1->localPosition(), Vec3::zero());
    EXPECT_FLOAT_EQ(poison->localScale().x, 1);

    cha->silenced = false;
    cha->isPoisoned = false;
    seconds(1.1);
    EXPECT_FLOAT_EQ(silence->alpha, 0);
    EXPECT_EQ(hud->Chain1->localPosition(), game::UIManager::kChain1Away);
    EXPECT_EQ(hud->Chain2->localPosition(), game::UIManager::kChain2Away);
    EXPECT_FLOAT_EQ(poison->localScale().x, 0);

    // On and off between two frames: nothing to show.
    cha->silenced = true;
    cha->silenced = false;
    seconds(0.6);
    EXPECT_FLOAT_EQ(silence->alpha, 0);
}
