// Casting in the Library as a player does it: fingers on the HUD's power buttons.

#include "content/powers/power_catalogue.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/object_pooler.hpp"
#include "game/player/character.hpp"
#include "game/player/mana_handle.hpp"
#include "game/powers/ear_shield_bubble.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

namespace {

struct LibraryCasting : testing_support::LevelWorld {
    game::GameStats* stats = nullptr;
    game::character* cha = nullptr;
    game::ManaHandle* mana = nullptr;

    void load(int lightId, int darkId) {
        stats = &state();
        openLevel(1, 1, [&](game::GameStats& s) {
            s.powerLight = content::findPower(lightId);
            s.powerDark = content::findPower(darkId);
        });
        seconds(1.5);
        cha = world->findComponent<game::character>();
        mana = world->findComponent<game::ManaHandle>();
        ASSERT_TRUE(cha && mana);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    eng::Vec2 centreOf(const char* path) {
        eng::Object* o = world->findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        const eng::Rect r = o->get<eng::RectTransform>()->screenRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    void finger(eng::PointerEvent::Type type, eng::Vec2 at) { world->input().push({type, 7, at}); }
    size_t active(const char* tag) {
        size_t n = 0;
        for (eng::Object* o : world->findComponent<game::ObjectPooler>()->copies(tag)) n += o->activeSelf();
        return n;
    }
};

TEST_F(LibraryCasting, ATapOnTheLightButtonFiresACarrotPaidFromTheDarkBar) {
    load(1, 11);
    const eng::Vec2 button = centreOf("UI/HUD/PowersHud/Power/Power Light");
    finger(eng::PointerEvent::Type::Down, button);
    world->frame(kFrame);
    finger(eng::PointerEvent::Type::Up, button);
    world->frame(kFrame);
    EXPECT_EQ(active("CarrotMissle"), 1u);
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, mana->DarkMana - stats->powerDark->mana);
}

TEST_F(LibraryCasting, HoldingTheLaserButtonDrawsTheBeamUntilTheFingerLifts) {
    load(52, 11);
    const eng::Vec2 button = centreOf("UI/HUD/PowersHud/Power/Power Light");
    finger(eng::PointerEvent::Type::Down, button);
    seconds(0.5);
    EXPECT_TRUE(cha->HoldPower);
    ASSERT_TRUE(cha->LaserLight);
    EXPECT_TRUE(cha->LaserLight->enabled());
    const float drained = mana->CurrentDarkMana;
    EXPECT_LT(drained, mana->DarkMana);
    finger(eng::PointerEvent::Type::Up, button);
    seconds(0.2);
    EXPECT_FALSE(cha->HoldPower);
    EXPECT_FALSE(cha->LaserLight->enabled());
}

}  // namespace

namespace {

// With a laser on both sides, the idle dark control must not end the light beam held on the other.
TEST_F(LibraryCasting, ABeamHeldBesideAnIdleLaserControlKeepsTheBarsFromRefilling) {
    load(52, 54);
    mana->CurrentLightMana = 10;
    const eng::Vec2 button = centreOf("UI/HUD/PowersHud/Power/Power Light");
    finger(eng::PointerEvent::Type::Down, button);
    seconds(0.5);
    EXPECT_TRUE(cha->HoldPower);
    EXPECT_FLOAT_EQ(mana->CurrentLightMana, 10);
    EXPECT_TRUE(cha->LaserLight->enabled());
}

}  // namespace

namespace {

// The ear shield is seen for exactly as long as it protects, and its end is seen too: the bubble bursts
// (grows and fades) once the cover is gone, then hides.
TEST_F(LibraryCasting, TheEarShieldShowsABubbleWhileItProtectsAndBurstsWhenItEnds) {
    load(1, 11);
    auto* bubble = world->findComponent<game::EarShieldBubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->shown());
    cha->DarkPower();
    world->frame(kFrame);
    ASSERT_TRUE(cha->shielded);
    int framesShielded = 0;
    while (cha->shielded && framesShielded < 120) {
        EXPECT_TRUE(bubble->shown()) << "a protecting shield is always seen, frame " << framesShielded;
        EXPECT_FALSE(bubble->bursting());
        world->frame(kFrame);
        ++framesShielded;
    }
    EXPECT_GT(framesShielded, 40);  // about its second (hit stops aside)
    world->frame(kFrame);
    ASSERT_TRUE(bubble->bursting()) << "the end of the cover is shown";
    const eng::Object& o = bubble->gameObject();
    const float alphaAtEnd = o.get<eng::SpriteRenderer>()->color.a;
    const float scaleAtEnd = o.localScale().x;
    seconds(0.1);
    EXPECT_LT(o.get<eng::SpriteRenderer>()->color.a, alphaAtEnd);
    EXPECT_GT(o.localScale().x, scaleAtEnd);
    seconds(0.3);
    EXPECT_FALSE(bubble->shown()) << "and then it is gone";
    EXPECT_FALSE(cha->shielded);
}

}  // namespace
