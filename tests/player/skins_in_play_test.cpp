// The skins in a level: the character wears the top skin above the line and the bottom skin below it,
// changing at every rift; a missile keeps the skin of its first hand-out; the HUD's run items and its
// rift emblem follow the state; a flinch is never queued twice; saved ids past the table are the default.

#include "support/game/game_world.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/core/object_pooler.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class SkinsInPlay : public testing_support::WholeGame {
protected:
    game::character* cha = nullptr;

    void openLibrary(int top, int bottom, const std::function<void(game::GameStats&)>& more = {}) {
        openLevel(1, 1, [&](game::GameStats& s) {
            s.topSkinID = top;
            s.botSkinID = bottom;
            if (more) more(s);
        });
        cha = world->findComponent<game::character>();
        ASSERT_NE(cha, nullptr);
    }
    eng::Animator& bunny() { return *cha->gameObject().get<eng::Animator>(); }
    // The skin worn, by its override set's name; "" for the bunny's own look.
    std::string worn() { return bunny().overrides() ? bunny().overrides()->name() : ""; }
    std::string drawn() { return cha->gameObject().get<eng::SpriteRenderer>()->sprite; }
    static std::string skinOf(eng::Object* missile) {
        const eng::AnimationOverrides* o = missile ? missile->get<eng::Animator>()->overrides() : nullptr;
        return o ? o->name() : "";
    }
    eng::Object* carrot() {
        return game::ObjectPooler::Instance->SpawnFromPool(game::tags::kCarrotMissle, cha->gameObject().position(), {});
    }
};

}  // namespace

TEST_F(SkinsInPlay, TheTopSkinAboveTheLineTheBottomSkinBelowItAndBackAgain) {
    openLibrary(2, 5);
    frames(1);
    EXPECT_EQ(worn(), "02_dragon_fire");
    run(1);
    EXPECT_NE(drawn().find("02_dragon_fire"), std::string::npos) << drawn();
    eng::Animator& emblem = *world->findByPath("UI/HUD/Power Change")->get<eng::Animator>();
    EXPECT_FALSE(emblem.getBool("PowerChange"));
    run(12, [&] { return cha->RiftColition; });
    ASSERT_TRUE(cha->RiftColition);
    frames(1);
    EXPECT_TRUE(emblem.getBool("PowerChange"));
    run(12, [&] { return cha->top && !cha->RiftColition; });
    ASSERT_TRUE(cha->top);
    frames(1);
    EXPECT_EQ(worn(), "05_plant");
    run(0.5);
    EXPECT_NE(drawn().find("05_plant"), std::string::npos) << drawn();
    EXPECT_FALSE(emblem.getBool("PowerChange"));
    run(30, [&] { return !cha->top; });
    ASSERT_FALSE(cha->top);
    frames(1);
    EXPECT_EQ(worn(), "02_dragon_fire");
}

TEST_F(SkinsInPlay, WearingTheSameSkinEveryFrameLeavesTheClipPlaying) {
    openLibrary(2, 5);
    run(3);
    const eng::AnimationOverrides* set = bunny().overrides();
    const std::string state(bunny().currentStateName());
    // Several frames in a row: were the clip started again whenever its skin is set, every frame would
    // stand at the same first step of it.
    std::vector<double> at;
    for (int i = 0; i < 4; ++i) {
        at.push_back(std::fmod(static_cast<double>(bunny().normalizedTime()), 1.0));
        frames(1);
    }
    ASSERT_EQ(bunny().currentStateName(), state);
    EXPECT_EQ(bunny().overrides(), set);
    int moved = 0;
    for (size_t i = 1; i < at.size(); ++i) moved += std::fabs(at[i] - at[i - 1]) > 0.01;
    EXPECT_GE(moved, 2);
}

TEST_F(SkinsInPlay, AMissileFirstHandedOutBelowTheLineKeepsThatSkinAfterTheReturn) {
    openLibrary(2, 5);
    run(12, [&] { return cha->top && !cha->RiftColition; });
    ASSERT_TRUE(cha->top);
    eng::Object* below = carrot();
    frames(1);
    EXPECT_EQ(skinOf(below), "05_plant");
    below->setActive(false);
    run(30, [&] { return !cha->top; });
    ASSERT_FALSE(cha->top);
    frames(1);
    eng::Object* above = carrot();
    frames(1);
    ASSERT_NE(above, below);
    EXPECT_EQ(skinOf(above), "02_dragon_fire");
    EXPECT_EQ(skinOf(below), "05_plant");
}

TEST_F(SkinsInPlay, SavedSkinsPastTheTableAreWornAsTheDefault) {
    openLibrary(40, -1);
    run(1);
    EXPECT_EQ(worn(), "");
    EXPECT_EQ(drawn().find("sprites/skins/"), std::string::npos) << drawn();
    run(12, [&] { return cha->top && !cha->RiftColition; });
    ASSERT_TRUE(cha->top);
    frames(1);
    EXPECT_EQ(worn(), "");
}

TEST_F(SkinsInPlay, AHitDuringTheFlinchQueuesNoSecondFlinch) {
    openLibrary(0, 0);
    run(2);
    bunny().setTrigger("GotHit");
    frames(1);
    ASSERT_TRUE(bunny().isInState("Hit"));
    run(0.1);
    bunny().setTrigger("GotHit");
    run(0.35);  // the flinch lasts 0.3 s
    EXPECT_FALSE(bunny().isInState("Hit")) << bunny().currentStateName();
}

namespace {

class RunItemsInPlay : public testing_support::LevelWorld {};

}  // namespace

TEST_F(RunItemsInPlay, ASpentFeatherLeavesTheHudTheNextFrameTheOtherItemsStay) {
    openLevel(1, 1, [](game::GameStats& s) { s.fenixFeather = s.CoinTicket = s.PortalBoost = true; });
    auto icon = [&](const char* name) { return world->findByPath(std::string("UI/HUD/Power Ups/") + name)->get<eng::Image>(); };
    run(2);
    EXPECT_TRUE(icon("Phoenix Feather")->enabled());
    EXPECT_TRUE(icon("Coin Ticket")->enabled());
    EXPECT_TRUE(icon("Portal Boost")->enabled());
    auto* cha = world->findComponent<game::character>();
    cha->LoseHealth(100, 1, 0, 0, 1, true, 1, 1);
    run(1, [] { return !game::GameStats::stats->fenixFeather; });
    ASSERT_FALSE(game::GameStats::stats->fenixFeather) << "the feather brought the bunny back";
    frames(1);
    EXPECT_FALSE(icon("Phoenix Feather")->enabled());
    EXPECT_TRUE(icon("Coin Ticket")->enabled());
    EXPECT_TRUE(icon("Portal Boost")->enabled());
    // The ticket's flag is cleared only when the run is over; the level keeps showing what it began with.
    game::GameStats::stats->CoinTicket = false;
    frames(2);
    EXPECT_TRUE(icon("Coin Ticket")->enabled());
}

TEST_F(RunItemsInPlay, ARunWithoutItemsShowsNone) {
    openLevel(1, 1);
    run(1);
    for (const char* name : {"Phoenix Feather", "Coin Ticket", "Portal Boost"})
        EXPECT_FALSE(world->findByPath(std::string("UI/HUD/Power Ups/") + name)->get<eng::Image>()->enabled()) << name;
}
