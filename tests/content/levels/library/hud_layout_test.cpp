// The HUD keeps to its own places: the boss bar clear of every heart slot, the first stage's hint clear of
// the bars, counters and timer, the Wyrm clear of the pause and power buttons in both worlds, the pieces the
// bunny flies under see-through, and no empty picture left over the play.

#include "content/common/level_hud.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/flow/hud_makes_way.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"
#include "support/game/screen_boxes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HudLayout : public testing_support::LevelWorld {
protected:
    eng::Rect rectOf(eng::Object& o) { return o.get<eng::RectTransform>()->screenRect(); }
    eng::Rect rectAt(const std::string& path) {
        eng::Object* o = world->findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? rectOf(*o) : eng::Rect{};
    }
    static bool overlap(const eng::Rect& a, const eng::Rect& b) { return testing_support::overlap(a, b); }
    // Every heart slot the row can show, lit or not.
    std::vector<eng::Rect> heartSlots() {
        std::vector<eng::Rect> slots;
        for (int i = 1; i <= content::kMaxHeartIcons; ++i) slots.push_back(rectAt("UI/HUD/Heart" + std::to_string(i)));
        return slots;
    }
};

TEST_F(HudLayout, TheBossBarLeavesEveryHeartSlotAndTheCountersUncovered) {
    openLevel(1, 3);
    frames(60);
    auto* wyrm = world->findComponent<game::BossWyrm>();
    ASSERT_NE(wyrm, nullptr);
    eng::Object* canvas = wyrm->gameObject().findChild("Canvas");
    ASSERT_NE(canvas, nullptr);
    std::vector<eng::Rect> bar;
    for (const char* part : {"Frame", "Slider"}) {
        eng::Object* o = canvas->findChild(part);
        ASSERT_NE(o, nullptr) << part;
        bar.push_back(rectOf(*o));
    }
    std::vector<eng::Rect> hud = heartSlots();
    for (const char* counter : {"UI/HUD/Coins", "UI/HUD/Crystals", "UI/Pause Interface/Pause Button"}) hud.push_back(rectAt(counter));
    for (const eng::Rect& b : bar)
        for (const eng::Rect& h : hud) EXPECT_FALSE(overlap(b, h)) << "bar at x " << b.x << " meets a HUD piece at x " << h.x;
}

// A run can buy hearts up to the store's cap: every one of them is seen, each in a slot of its own, and the
// second row stays clear of the mana bars under it.
TEST_F(HudLayout, EveryHeartARunCanBuyIsShownInASlotOfItsOwn) {
    openLevel(1, 1, [](game::GameStats& stats) { stats.numOfHearts = 18; });
    frames(60 * 6);
    int shown = 0;
    for (int i = 1; i <= content::kMaxHeartIcons; ++i) {
        eng::Object* heart = world->findByPath("UI/HUD/Heart" + std::to_string(i));
        ASSERT_NE(heart, nullptr) << i;
        if (heart->activeInHierarchy()) ++shown;
    }
    EXPECT_EQ(shown, 18);
    const std::vector<eng::Rect> slots = heartSlots();
    for (std::size_t a = 0; a < slots.size(); ++a) {
        for (std::size_t b = a + 1; b < slots.size(); ++b)
            EXPECT_FALSE(overlap(slots[a], slots[b])) << "hearts " << a + 1 << " and " << b + 1;
        for (const char* piece : {"UI/HUD/ManaBar/Light Mana", "UI/HUD/ManaBar/Mana Light Drop", "UI/HUD/Stage Timer"})
            EXPECT_FALSE(overlap(slots[a], rectAt(piece))) << "heart " << a + 1 << " and " << piece;
    }
}

TEST_F(HudLayout, TheFirstStagesHintCoversNoOtherPieceOfTheHud) {
    openLevel(1, 1);
    frames(60 * 7);
    const eng::Rect hint = rectAt("UI/HUD/Stage Hint");
    EXPECT_GT(hint.w, 0);
    for (const char* piece : {"UI/HUD/ManaBar/Light Mana", "UI/HUD/ManaBar/Dark Mana", "UI/HUD/Coins", "UI/HUD/Crystals",
                              "UI/HUD/Stage Timer", "UI/Pause Interface/Pause Button"})
        EXPECT_FALSE(overlap(hint, rectAt(piece))) << piece;
    for (const eng::Rect& heart : heartSlots()) EXPECT_FALSE(overlap(hint, heart));
}

TEST_F(HudLayout, ThePowerRarityBarWithNoPictureIsNotDrawn) {
    openLevel(1, 1);
    frames(10);
    eng::Object* rarity = world->findByPath("UI/HUD/PowersHud/Power/Power Rarity");
    ASSERT_NE(rarity, nullptr);
    auto* image = rarity->get<eng::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->sprite.empty() ? !image->enabled() : true);
}

// At the top of its world the bunny flies under the hearts and the mana bars: whatever it is under turns
// see-through at once and comes back whole once it has gone.
TEST_F(HudLayout, ThePiecesTheBunnyFliesUnderTurnSeeThroughAndComeBack) {
    openLevel(1, 1);
    frames(60 * 3);  // the start flight
    auto* way = world->findComponent<game::HudMakesWay>();
    ASSERT_NE(way, nullptr);
    ASSERT_FALSE(way->pieces.empty());
    auto underBunny = [&] {
        std::vector<const eng::CanvasGroup*> under;
        for (const auto& piece : way->pieces)
            if (piece && way->covers(*piece)) under.push_back(piece.get());
        return under;
    };
    EXPECT_TRUE(underBunny().empty());
    playFromNow("0 press\n2.5 release\n");
    run(2.4);
    const std::vector<const eng::CanvasGroup*> under = underBunny();
    ASSERT_FALSE(under.empty()) << "the bunny at the ceiling is under no piece of the HUD";
    // The light bar has been over the bunny for a while; a heart it has just reached is on its way out.
    bool manaBar = false;
    for (const eng::CanvasGroup* piece : under) {
        EXPECT_LT(piece->alpha, 1.0f) << piece->gameObject().name;
        if (piece->gameObject().name != "Light Mana") continue;
        manaBar = true;
        EXPECT_FLOAT_EQ(piece->alpha, way->seeThrough);
    }
    EXPECT_TRUE(manaBar);
    run(2.0);
    EXPECT_TRUE(underBunny().empty());
    for (const auto& piece : way->pieces) EXPECT_FLOAT_EQ(piece->alpha, 1.0f) << piece->gameObject().name;
}

// The Wyrm as the player sees it: the box around each of its pictures (body, wing, head) on the canvas,
// through the camera, in whichever world it hovers.
std::vector<eng::Rect> wyrmPictures(eng::World& world, game::BossWyrm& wyrm) {
    std::vector<eng::Rect> out;
    const eng::Camera* camera = world.findComponent<eng::Camera>();
    if (!camera) return out;
    for (const eng::SpriteRenderer* sprite : {wyrm.bodyRenderer.get(), wyrm.wingRenderer.get(), wyrm.headRenderer.get()})
        if (sprite && sprite->enabled()) out.push_back(testing_support::screenBox(*camera, *sprite));
    return out;
}

// A fight the bunny cannot lose, so the Wyrm goes through its moves in both worlds.
class WyrmOnScreen : public ::testing::Test, public testing_support::GameWorld {
protected:
    void SetUp() override { open({"immortal"}); }
    void TearDown() override { close(); }
};

}  // namespace

// The pictures' boxes are larger than what they draw, so clearing them clears the Wyrm itself. The thumbs
// rest on the power buttons: the Wyrm is never under one, in its own world or peeking in from the other.
TEST_F(WyrmOnScreen, NeverPassesUnderThePauseButtonOrAPowerButton) {
    world->random().setSeed(4);
    openLevel(1, 3);
    auto* wyrm = world->findComponent<game::BossWyrm>();
    ASSERT_NE(wyrm, nullptr);
    const char* pieces[] = {"UI/Pause Interface/Pause Button", "UI/HUD/PowersHud/Power/Power Light",
                            "UI/HUD/PowersHud/Power/Power Dark"};
    bool seenAbove = false, seenBelow = false;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        world->frame(1.0 / 60);
        if (!wyrm->gameObject().activeInHierarchy()) continue;
        (wyrm->gameObject().position().y > 0 ? seenAbove : seenBelow) = true;
        for (const eng::Rect& picture : wyrmPictures(*world, *wyrm))
            for (const char* piece : pieces) {
                eng::Object* o = world->findByPath(piece);
                ASSERT_NE(o, nullptr) << piece;
                const eng::Rect r = o->get<eng::RectTransform>()->screenRect();
                ASSERT_FALSE(testing_support::overlap(r, picture))
                    << "at frame " << frame << " the Wyrm's picture (" << picture.x << ", " << picture.y << ", "
                    << picture.w << " x " << picture.h << ") meets " << piece << " (" << r.x << ", " << r.y << ", "
                    << r.w << " x " << r.h << ")";
            }
    }
    EXPECT_TRUE(seenAbove);
    EXPECT_TRUE(seenBelow);
}
