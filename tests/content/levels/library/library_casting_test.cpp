// Casting in the Library as a player does it: fingers on the HUD's power buttons.

#include "content/powers/power_catalogue.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_behaviour.hpp"
#include "game/enemies/common/enemy_health.hpp"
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
    // Pressed for a frame and lifted, as a tap is.
    void tapLightButton() {
        const eng::Vec2 button = centreOf("UI/HUD/PowersHud/Power/Power Light");
        finger(eng::PointerEvent::Type::Down, button);
        world->frame(kFrame);
        finger(eng::PointerEvent::Type::Up, button);
        world->frame(kFrame);
    }
    size_t active(const char* tag) {
        size_t n = 0;
        for (eng::Object* o : world->findComponent<game::ObjectPooler>()->copies(tag)) n += o->activeSelf();
        return n;
    }
};

TEST_F(LibraryCasting, ATapOnTheLightButtonFiresACarrotPaidFromTheDarkBar) {
    load(1, 11);
    tapLightButton();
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

namespace {

// Books ride ahead with the screen, so a seeking radish must outrun the camera and still turn onto one
// that is off its line: a tap on the light button sends one that catches a book three units above the
// bunny's line and strikes it.
TEST_F(LibraryCasting, ACastRadishCatchesABookRidingAheadAboveItsLineAndStrikesIt) {
    load(21, 11);
    eng::Object* camera = world->find("Main Camera");
    eng::Object* riders = world->find("Spawners");
    ASSERT_TRUE(camera && riders);
    // The start flight over, the bunny keeps the camera's pace, as the books do.
    const eng::Object& bunny = cha->gameObject();
    for (int frame = 0; frame < 600 && bunny.position().x < camera->position().x - 5.01f; ++frame) world->frame(kFrame);
    ASSERT_GT(bunny.position().y, 0) << "the bunny starts in the normal world";
    // Nearer than where the stage's own groups come in, so it is the one the radish seeks.
    eng::Object* book = world->instantiate("Prefabs/FireBook", bunny.position() + eng::Vec3{7, 3, 0}, {}, riders);
    ASSERT_NE(book, nullptr);
    auto* behaviour = book->get<game::EnemyBehaviour>();
    auto* health = book->get<game::EnemyHealth>();
    ASSERT_TRUE(behaviour && health);
    for (int frame = 0; frame < 150 && !behaviour->spawned; ++frame) world->frame(kFrame);
    ASSERT_TRUE(behaviour->spawned);
    ASSERT_GT(book->position().y - bunny.position().y, 1.5f) << "out of a straight shot's line";

    tapLightButton();
    ASSERT_EQ(active("RadishMissle"), 1u);
    bool struck = false;
    for (int frame = 0; frame < 120 && !struck; ++frame) {
        world->frame(kFrame);
        struck = health->CanSpawnHeal;
    }
    EXPECT_TRUE(struck) << "the radish never reached the book";
    EXPECT_EQ(active("RadishMissle"), 0u);
}

}  // namespace
