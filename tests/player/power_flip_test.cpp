// The replacement power button: one new button of the world the character is in for each rift passage,
// first under the power HUD in the old one's place; the old button removes itself at its end.

#include "player/character_fixture.hpp"

#include "engine/core/templates.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/player/power_flip.hpp"

#include <gtest/gtest.h>

namespace {

class PowerFlipAtRifts : public playertest::CharacterFixture {
protected:
    eng::Object* hud = nullptr;
    game::PowerFlip* flip = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        for (const bool dark : {true, false}) {
            world->templates().add(dark ? game::kPowerDarkPrefab : game::kPowerLightPrefab,
                                   eng::Template{dark ? "Power Dark" : "Power Light", [](eng::Object& root) {
                                                     root.add<eng::RectTransform>().anchorMin = {1, 0};
                                                     root.add<eng::Button>();
                                                 }});
        }
        hud = &world->create("Power");
        hud->add<eng::RectTransform>();
        hud->tag = std::string(game::kPowerHudTag);
        world->create("Existing Button", hud);
        spawnCharacter();
        eng::Object& button = world->create("Power Light", hud);
        button.add<eng::RectTransform>().setAnchoredPosition({30, 30});
        button.add<eng::Button>();
        flip = &button.add<game::PowerFlip>();
        frames(1);
    }
    int buttons() { return static_cast<int>(hud->children().size()); }
};

}  // namespace

TEST_F(PowerFlipAtRifts, OneButtonOfTheNewWorldAPassageFirstUnderTheHud) {
    ASSERT_EQ(buttons(), 2);
    cha->top = true;
    cha->RiftColition = true;
    frames(10);  // the character stays inside the rift for several frames
    ASSERT_EQ(buttons(), 3);
    eng::Object* made = hud->children().front();
    EXPECT_EQ(made->name, "Power Dark");
    // The template's own anchors, in the place of the button it replaces.
    EXPECT_EQ(made->get<eng::RectTransform>()->anchorMin, (eng::Vec2{1, 0}));
    EXPECT_EQ(made->get<eng::RectTransform>()->anchoredPosition(), (eng::Vec2{30, 30}));
    cha->RiftColition = false;
    frames(5);
    EXPECT_EQ(buttons(), 3);
    cha->top = false;
    cha->RiftColition = true;
    frames(3);
    ASSERT_EQ(buttons(), 4);
    EXPECT_EQ(hud->children().front()->name, "Power Light");
}

TEST_F(PowerFlipAtRifts, PowerOutRemovesTheOldButton) {
    flip->PowerOut();
    frames(1);
    EXPECT_EQ(world->find("Power Light"), nullptr);
}
