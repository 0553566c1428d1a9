/*
 * Checks the state that lasts across scenes: levels and stages, achievements, carried powers,
 * runes and what is written to disk. Most tests set fields directly, then run one frame or call
 * one method and compare the fields afterwards. The frame does the work of raising the level
 * reached, setting achievements and copying the carried powers' values, so those checks need it.
 * Tests that point the state at powers of their own must not let it run on with them once they are
 * gone.
 */
#include "game/state/game_stats.hpp"

#include <gtest/gtest.h>

#include "content/powers/power_catalogue.hpp"
#include "game/state/debug_load_save_system.hpp"
#include "state/state_fixture.hpp"
#include "support/log_capture.hpp"

using game::GameStats;
using game::Power;

namespace {

class GameStatsTest : public statetest::StateFixture {
protected:
    GameStats* stats = nullptr;
    void SetUp() override {
        StateFixture::SetUp();
        stats = &createState();
    }
    void frame() { world->frame(1.0 / 60); }
    // Lists the indices of all set flags, so a comparison catches an unwanted achievement as well
    // as a missing one.
    std::vector<int> achievementsSet() const {
        std::vector<int> set;
        for (int i = 0; i < 15; ++i)
            if (stats->AchivementConditions[i]) set.push_back(i);
        return set;
    }
};

// Fills in only an id and a name, which is all that these tests tell powers apart by.
Power powerWithId(int id) {
    Power p;
    p.id = id;
    p.name = "power " + std::to_string(id);
    return p;
}

}  // namespace

TEST_F(GameStatsTest, TheFirstInstanceSurvivesScenesAndADuplicateDestroysItself) {
    ASSERT_EQ(GameStats::stats.get(), stats);
    stats->coins = 42;
    // The scene makes a second state when it loads, while the first is still alive.
    world->scenes().add(0, "Intro", [this](eng::World&) { createState("GameStats copy"); });
    world->scenes().loadNow(0);
    frame();
    EXPECT_EQ(GameStats::stats.get(), stats);
    EXPECT_EQ(stats->coins, 42) << "the duplicate's load is discarded with it";
    EXPECT_EQ(world->findByPath("GameStats copy"), nullptr);
    EXPECT_NE(world->findByPath("GameStats"), nullptr);
    EXPECT_EQ(world->findComponents<GameStats>(true).size(), 1u);
}

TEST_F(GameStatsTest, FrameRaisesLevelReachedFromTheThirdLevelOn) {
    // For levels 3 to 7 the result is the larger of the old value and the level minus 2: level 5
    // gives 3, but a 4 already reached stays. Levels outside that range change nothing.
    struct Case {
        int levelIndicator, reachedBefore, reachedAfter;
    } cases[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {5, 0, 3}, {5, 4, 4}, {6, 2, 4}, {7, 0, 5}, {8, 0, 0}, {0, 2, 2}};
    for (auto c : cases) {
        SCOPED_TRACE(c.levelIndicator);
        stats->LevelIndicator = c.levelIndicator;
        stats->LevelReached = c.reachedBefore;
        frame();
        EXPECT_EQ(stats->LevelReached, c.reachedAfter);
    }
}

TEST_F(GameStatsTest, FrameSetsTheCoinAndTopTierAchievements) {
    // Entry 6 needs at least 1000 coins, entry 9 a top-tier power on either side, entry 10 one on
    // both. The sides have their own lists: 14 counts for light, while 44 does not count for dark.
    struct Case {
        const char* name;
        int light, dark;
        float coins;
        std::vector<int> expected;
    } cases[] = {
        {"nothing", 1, 11, 999.9f, {}},
        {"exactly 1000 coins", 1, 11, 1000, {6}},
        {"light 14 and dark 44 (44 is no top tier)", 14, 44, 0, {9}},
        {"dark top tier only", 3, 24, 0, {9}},
        {"light 54 and dark 4", 54, 4, 0, {9, 10}},
        {"both 34", 34, 34, 0, {9, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in every round, because a frame sets flags but does not take them back.
        stats->AchivementConditions = {};
        Power light = powerWithId(c.light), dark = powerWithId(c.dark);
        stats->powerLight = &light;
        stats->powerDark = &dark;
        stats->coins = c.coins;
        frame();
        EXPECT_EQ(achievementsSet(), c.expected);
        // Both powers are locals of this round, so the state must let go of them before they are
        // destroyed.
        stats->powerLight = stats->powerDark = nullptr;
    }
}

TEST_F(GameStatsTest, AchievementsAreOnlyEverSet) {
    stats->AchivementConditions[6] = true;
    // Far below the 1000 that would set entry 6, so the flag can only be left over from before.
    stats->coins = 0;
    frame();
    EXPECT_TRUE(stats->AchivementConditions[6]);
}

TEST_F(GameStatsTest, CheckAchievementsSetsTheLevelEntriesUpToLevelReached) {
    // Sets entries 1 up to one less than the level reached, and none past 4: reaching 3 gives 1
    // and 2, reaching 7 still gives 1 to 4.
    struct Case {
        int reached;
        std::vector<int> expected;
    } cases[] = {{0, {}}, {1, {}}, {2, {1}}, {3, {1, 2}}, {5, {1, 2, 3, 4}}, {7, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reached);
        stats->AchivementConditions = {};
        stats->LevelReached = c.reached;
        stats->CheckAchievements();
        EXPECT_EQ(achievementsSet(), c.expected);
    }
}

TEST_F(GameStatsTest, CheckLevelIndicatorWrapsOnlyAtStageFour) {
    // Stage 4 of level 2 becomes stage 1 of level 3; other stages, even 0, are left alone.
    struct Case {
        int count, level, countAfter, levelAfter;
    } cases[] = {{3, 2, 3, 2}, {4, 2, 1, 3}, {1, 5, 1, 5}, {0, 3, 0, 3}};
    for (auto c : cases) {
        stats->LevelCount = c.count;
        stats->LevelIndicator = c.level;
        stats->CheckLevelIndicator();
        EXPECT_EQ(stats->LevelCount, c.countAfter);
        EXPECT_EQ(stats->LevelIndicator, c.levelAfter);
    }
}

TEST_F(GameStatsTest, CheckLevelNamesTheSceneAndKeepsTheLastNameOutsideTheLevels) {
    const char* names[] = {"Level 1 (Library)", "Level 2 (dungeon)", "Level 3 (Frozen Room)",
                           "Level 4 (Inner Jungle)", "Level 5 (SteampunkPortalRoom)", "Level 6 (FinalBattle)"};
    for (int level = 1; level <= 6; ++level) {
        stats->LevelIndicator = level;
        EXPECT_EQ(stats->CheckLevel(), names[level - 1]);
        EXPECT_EQ(stats->LevelName, names[level - 1]);
    }
    // Depends on the loop above having ended at level 6, whose name is the one kept.
    for (int outside : {0, 7, -1}) {
        stats->LevelIndicator = outside;
        EXPECT_EQ(stats->CheckLevel(), "Level 6 (FinalBattle)");
    }
}

TEST_F(GameStatsTest, CheckSavedPowersTakesTheLastMatchAndKeepsPowersWithoutOne) {
    // Two powers share id 21 so that the order decides: the later one in the list wins. The null
    // entry has to be skipped, and id 99 matches nothing, so the light power stays.
    Power first = powerWithId(21), second = powerWithId(21), other = powerWithId(3);
    stats->UnlockedPowers = {&first, &other, &second, nullptr};
    const Power* before = stats->powerLight;
    stats->savedDarkPowerID = 21;
    stats->savedLightPowerID = 99;
    stats->CheckSavedPowers();
    EXPECT_EQ(stats->powerDark, &second);
    EXPECT_EQ(stats->powerLight, before);
}

TEST_F(GameStatsTest, ResetStatsStartsAFreshRunAndKeepsLastingProgress) {
    // The fields up to the missile level must survive the reset; those from the level on must go
    // back to their starting values.
    stats->crystals = 77;
    stats->fenixFeather = stats->ManaJar = true;
    stats->RunInProgress = true;
    stats->CarrotMissleLevel = 3;
    stats->LevelIndicator = 4;
    stats->LevelCount = 2;
    stats->coins = 500;
    stats->numOfHearts = 9;
    stats->SavedLevelPercentage = 30;
    stats->totalLightMana = 60;
    Power strong = powerWithId(24);
    // A local power, replaced by the original ones in the reset below before it goes out of scope.
    stats->powerLight = stats->powerDark = &strong;
    stats->ResetStats();
    EXPECT_EQ(stats->LevelIndicator, 1);
    EXPECT_EQ(stats->LevelCount, 1);
    EXPECT_EQ(stats->numOfHearts, 6);
    EXPECT_EQ(stats->coins, 0);
    EXPECT_EQ(stats->powerLight, stats->originalLightPower);
    EXPECT_EQ(stats->powerDark, stats->originalDarkPower);
    EXPECT_EQ(stats->SavedLevelPercentage, 0);
    EXPECT_EQ(stats->SaveCurrentHearts, 3);
    EXPECT_EQ(stats->savedLightPowerID, stats->originalLightPower->id);
    EXPECT_EQ(stats->savedDarkPowerID, stats->originalDarkPower->id);
    EXPECT_EQ(stats->totalLightMana, 30);
    EXPECT_EQ(stats->totalDarkMana, 30);
    EXPECT_EQ(stats->crystals, 77);
    EXPECT_TRUE(stats->fenixFeather && stats->ManaJar);
    EXPECT_TRUE(stats->RunInProgress);
    EXPECT_EQ(stats->CarrotMissleLevel, 3);
    EXPECT_TRUE(fileExists("player.text") && fileExists("stats.Starhollow")) << "it saves";
}

TEST_F(GameStatsTest, CheckpointAndHealingSaveTheirValues) {
    stats->LevelIndicator = 3;
    stats->LevelCount = 2;
    stats->SaveLevelBackUp();
    stats->numOfHearts = 8;
    // Differs from the 8 hearts above, so the saved value shows that healing copied the full
    // number.
    stats->SaveCurrentHearts = 2;
    stats->HealToFull();
    EXPECT_TRUE(stats->RunInProgress);
    EXPECT_EQ(stats->SaveCurrentHearts, 8);
    // Starts the state again from what was saved, so the checks below read the disk and not the
    // old object.
    GameStats& again = restart();
    EXPECT_TRUE(again.RunInProgress);
    EXPECT_EQ(again.SavedLevelIndicator, 3);
    EXPECT_EQ(again.SavedLevelCount, 2);
    EXPECT_EQ(again.SaveCurrentHearts, 8);
}

TEST_F(GameStatsTest, MirrorsFollowTheCarriedPowersAndRunesFollowTheirIds) {
    stats->Rune1ID = 8;
    stats->Rune2ID = 3;
    frame();  // first activation
    EXPECT_EQ(stats->Rune1, game::Rune::MerchandRune);
    EXPECT_EQ(stats->Rune2, game::Rune::MagnetRune);
    EXPECT_EQ(game::runeName(stats->Rune1), "MerchandRune");
    EXPECT_EQ(game::runeName(static_cast<game::Rune>(10)), "AlternateWorldsRune");
    // A value without a name is printed as its number.
    EXPECT_EQ(game::runeName(static_cast<game::Rune>(12)), "12");
    EXPECT_EQ(stats->lightpowerID, 1);
    stats->powerDark = content::findPower(52);
    // Changed after the first activation, so the rune must stay as it was, while the dark power's
    // copied fields follow at the next frame.
    stats->Rune1ID = 0;
    frame();
    EXPECT_EQ(stats->DarkpowerID, 52);
    EXPECT_EQ(stats->darkPowerName, "Bright Laser");
    EXPECT_EQ(stats->darkPowerSprite, "powers/laser_2");
    EXPECT_EQ(stats->darkMana, content::findPower(52)->mana);
    EXPECT_EQ(stats->Rune1, game::Rune::MerchandRune) << "runes follow their ids only at first activation";
}

TEST_F(GameStatsTest, TheDebugLabelShowsWhichFileWasLoaded) {
    eng::Object& labelObject = world->create("debug label");
    labelObject.add<eng::Text>();
    labelObject.add<game::debugLoadSaveSystem>();
    frame();
    EXPECT_EQ(labelObject.get<eng::Text>()->text, "Loaded from binary");
}

TEST_F(GameStatsTest, ASavedRunOutsideTheGamesLevelsAndStagesIsNotOfferedToContinue) {
    // Continue once went to a scene that does not exist and showed the loading screen for ever.
    struct Case {
        bool running;
        int level, stage;
        bool offered;
    } cases[] = {
        {true, 1, 1, true},   {true, 6, 3, true},  {true, 5, 4, true},  // 4: the next level's first stage
        {false, 1, 1, false}, {true, 0, 1, false}, {true, 7, 1, false}, {true, 6, 4, false},
        {true, 3, 0, false},  {true, 3, 5, false}, {true, 0, 4, false}, {true, -2, 2, false}, {true, 2147483647, 4, false},
    };
    GameStats& stats = createState();
    // The level must be 1 to 6 and the stage 1 to 4, and stage 4 stands for the next level. So 5/4
    // continues at level 6, while 6/4 would need a seventh and is refused. The largest int with
    // stage 4 checks that moving on one level does not overflow into an accepted value.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.stage);
        stats.RunInProgress = c.running;
        stats.SavedLevelIndicator = c.level;
        stats.SavedLevelCount = c.stage;
        // A new capture for each case, so the count below covers this call alone: one line for a
        // running save that is refused, none otherwise.
        testing_support::LogCapture log;
        EXPECT_EQ(stats.canContinueRun(), c.offered);
        EXPECT_EQ(log.lines().size(), c.running && !c.offered ? 1u : 0u);
        EXPECT_TRUE(stats.RunInProgress == c.running && stats.SavedLevelIndicator == c.level) << "the save is left as it is";
    }
}
