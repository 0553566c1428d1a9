// The HUD keeps to its own places: the boss bar clear of every heart slot, the first stage's hint clear of
// the bars, counters and timer, and no empty picture left over the play.

#include "content/common/level_hud.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/bosses/wyrm/boss_wyrm.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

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
    static bool overlap(const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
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

}  // namespace
