// The whole game, headless, as players meet it. One sitting from a fresh data folder to the credits and
// the main menu, shopping in every store (the coin offer watched, then hearts, mana or a power); and a run stopped in the middle of a stage of every level,
// the game started again on the files it left, and continued there. The character is immortal and the
// scripted player reacts to what the game shows; each store's save, and the last, is checked.

#include "support/game/game_world.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/achievements.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/store_visit.hpp"
#include "support/game/whole_game.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

using testing_support::StorePurchases;
using testing_support::WholeGame;

namespace {

namespace scenes = game::scenes;

// What a store leaves the run carrying, for the next save to show.
struct Carried {
    int hearts = 0, lightMana = 0, darkMana = 0, lightPower = 0, darkPower = 0;
    static Carried of(const game::GameStats& s) {
        return {s.numOfHearts, s.totalLightMana, s.totalDarkMana, s.savedLightPowerID, s.savedDarkPowerID};
    }
};

void expectSaveCarries(const game::SaveRecord& saved, const Carried& c) {
    EXPECT_EQ(saved.MaxHearts, c.hearts);
    EXPECT_EQ(saved.Manalight, c.lightMana);
    EXPECT_EQ(saved.ManaDark, c.darkMana);
    EXPECT_EQ(saved.SavedLightPowerID, c.lightPower);
    EXPECT_EQ(saved.SavedDarkPowerID, c.darkPower);
}

}  // namespace

TEST_F(WholeGame, AFreshFolderPlaysEveryLevelStoreAndBossThroughTheCreditsBackToTheMenu) {
    testing_support::LogCapture log;
    std::array<StorePurchases, game::stages::kLevelCount> bought{};
    std::optional<Carried> carried;  // what the last store left; none before the first
    testing_support::WholeGameRun hooks;
    hooks.inStore = [&](int level, int stage) {
        SCOPED_TRACE("store after stage " + std::to_string(stage));
        // The save made on arriving keeps all that the last store sold.
        const auto saved = savedRecord();
        ASSERT_TRUE(saved.has_value());
        if (carried) expectSaveCarries(*saved, *carried);
        bought[level - 1] += testing_support::shopInTheStore(*this, testing_support::purchaseAfterStage(stage));
        carried = Carried::of(*game::GameStats::stats);
    };
    testing_support::playTheWholeGame(*this, hooks);
    ASSERT_FALSE(HasFatalFailure());

    // Every level's stores sold hearts, mana and a power.
    for (int level = 1; level < game::stages::kLevelCount; ++level) {
        SCOPED_TRACE(std::string(scenes::levelScene(level)));
        EXPECT_GE(bought[level - 1].hearts, 1);
        EXPECT_GE(bought[level - 1].lightMana + bought[level - 1].darkMana, 1);
        EXPECT_GE(bought[level - 1].powers(), 1);
    }
    EXPECT_EQ(log.count("loading Store"), 15u) << "three stores in each of five levels, none after the last";
    EXPECT_TRUE(log.contains("End")) << "the credits ran to their end";

    // The game beaten, no run left to continue, and what the last store sold kept.
    auto saved = savedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->levelReached, game::stages::kFinalBossBeaten);
    EXPECT_FALSE(saved->RunInProgress);
    ASSERT_TRUE(carried.has_value());
    expectSaveCarries(*saved, *carried);

    // The achievements page shows what the sitting earned: every level reached and the game beaten, and
    // the coins spent in fifteen stores.
    const std::string played = "monsters " + std::to_string(saved->monstersKilled) + ", spent " + std::to_string(saved->GoldSpent);
    tap("UI/Main Menu/Achievements");
    run(1.0);
    saved = savedRecord();
    ASSERT_TRUE(saved.has_value());
    namespace a = game::achievements;
    for (int earned : {a::kReachedLevel1, a::kReachedLevel2, a::kReachedLevel3, a::kReachedLevel4, a::kReachedLevel5, a::kGameBeaten})
        EXPECT_TRUE(saved->AchivementConditions[static_cast<size_t>(earned)]) << "achievement " << earned;
    EXPECT_EQ(saved->AchivementConditions[a::kThousandCoinsSpent], saved->GoldSpent >= 1000) << played;
    // Four hundred monsters waits for the menu's next save; the page has it at once.
    EXPECT_EQ(game::GameStats::stats->AchivementConditions[a::kFourHundredMonsters], saved->monstersKilled >= 400) << played;
    EXPECT_FALSE(saved->AchivementConditions[a::kHidden]);
}

// For each level a run placed by its save at the start of a stage, as the store's continue leaves it:
// the game started on that folder and the stage played past its half-way checkpoint, the game stopped
// there and started again on the files it left (a player's relaunch), continue. The stage resumes at
// the checkpoint with the hearts kept there and ends in its store sooner than a whole stage would; the
// final battle, a fight with no store, takes the run back into the fight.
TEST_F(WholeGame, AStageStoppedHalfWayInEveryLevelContinuesFromItsCheckpointAfterARestart) {
    struct Stop {
        int level, stage;
    };
    for (const Stop stop : {Stop{1, 1}, Stop{2, 2}, Stop{3, 1}, Stop{4, 1}, Stop{5, 1}, Stop{6, 1}}) {
        const std::string scene(scenes::levelScene(stop.level));
        SCOPED_TRACE(scene + ", stage " + std::to_string(stop.stage));
        const bool fight = stop.level == game::stages::kLevelCount;
        restart();  // what the last level left open closes; its files stay
        {
            game::GameStats& s = state();
            s.RunInProgress = true;
            s.isInStore = false;
            s.LevelIndicator = s.SavedLevelIndicator = stop.level;
            s.LevelCount = s.SavedLevelCount = stop.stage;
            s.SavedLevelPercentage = 0;
            s.LevelReached = stop.level;
            s.SaveCurrentHearts = s.numOfHearts;
            s.SaveStats();
        }
        restart();
        testing_support::throughTheIntro(*this);
        ASSERT_FALSE(HasFatalFailure());
        auto inLevel = [&] { return world->scenes().isActive(scene); };
        playFromNow("0 tap UI/Select Language/Confirm\n0.4 tap UI/Main Menu/Continue\n");
        run(15, inLevel);
        ASSERT_TRUE(inLevel());
        frames(2);  // the stage's first frame sets its clock
        auto* loader = world->findComponent<game::LevelLoaderGame>();
        ASSERT_NE(loader, nullptr);
        EXPECT_LT(loader->levelcountdown, 1.0f) << "a stage continued from its start starts at its start";

        // Past the half-way checkpoint, a few seconds into the next quarter.
        play(testing_support::flightScript(world->clock().realTime() + 1.0, 400));
        const float half = loader->levelTime * 0.5f;
        run(400, [&] { return loader->levelcountdown >= half + 3.0f; });
        ASSERT_GE(loader->levelcountdown, half + 3.0f);
        const auto left = savedRecord();
        ASSERT_TRUE(left.has_value());
        EXPECT_TRUE(left->RunInProgress);
        EXPECT_FALSE(left->IsInStore);
        // The checkpoint saves through the frames of its percent.
        EXPECT_GE(left->savedLevelPercentage, half);
        EXPECT_LT(left->savedLevelPercentage, half + loader->levelTime * 0.01f + 0.1f);
        const Carried carried = Carried::of(*game::GameStats::stats);
        const float stageTime = loader->levelTime;

        restart();
        testing_support::throughTheIntro(*this);
        ASSERT_FALSE(HasFatalFailure());
        playFromNow("0 tap UI/Main Menu/Continue\n");
        run(15, inLevel);
        ASSERT_TRUE(inLevel()) << "continue after the restart";
        frames(2);
        loader = world->findComponent<game::LevelLoaderGame>();
        ASSERT_NE(loader, nullptr);
        auto* cha = world->findComponent<game::character>();
        ASSERT_NE(cha, nullptr);
        const auto* stats = game::GameStats::stats.get();
        EXPECT_EQ(stats->LevelIndicator, stop.level);
        EXPECT_EQ(stats->LevelCount, stop.stage);
        EXPECT_EQ(cha->Health, left->CurrentHearts);
        EXPECT_EQ(Carried::of(*stats).hearts, carried.hearts);
        EXPECT_EQ(Carried::of(*stats).lightPower, carried.lightPower);
        EXPECT_EQ(Carried::of(*stats).darkPower, carried.darkPower);
        if (fight) {
            EXPECT_TRUE(loader->TimerSlider == nullptr || !loader->TimerSlider->gameObject().activeInHierarchy());
            continue;  // the fight itself is played to the credits by the whole sitting
        }
        ASSERT_NE(loader->TimerSlider, nullptr);
        EXPECT_NEAR(loader->TimerSlider->value(), left->savedLevelPercentage, 0.2f) << "the stage's timer resumes";

        const double resumedAt = world->clock().realTime();
        play(testing_support::flightScript(resumedAt + 1.0, 400));
        run(400, [&] { return world->scenes().isActive(scenes::kStore); });
        ASSERT_TRUE(world->scenes().isActive(scenes::kStore));
        EXPECT_LT(world->clock().realTime() - resumedAt, stageTime * 0.5f + 20.0f) << "the stage went on, not over";
        run(1.0);
        const auto inStore = savedRecord();
        ASSERT_TRUE(inStore.has_value());
        EXPECT_TRUE(inStore->RunInProgress);
        EXPECT_TRUE(inStore->IsInStore);
        EXPECT_EQ(inStore->SavedLevelIndicator, stop.level);
        EXPECT_EQ(inStore->SavedLevelCount, stop.stage);
    }
}
