/*
 * Drives the stage controller through whole stages and checks the clock, the spawners, the
 * checkpoints, the saved run and the ways out of a level. A test calls startStage with the run's
 * state, moves on with frames or runUntilCountdown, and then reads the loader, the character, the
 * stats or the save file. Because startStage already runs one frame, a stage's clock is one frame
 * past its starting value when the test takes over. Waits are counted in frames of 1/60 s, and the
 * checks leave room for one frame of overshoot.
 */
#include "flow/stage_fixture.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using flowtest::kFrame;
using flowtest::StageFixture;

namespace {

class StageController : public StageFixture {
protected:
    // A new process and a new level, for the cases of a table.
    void freshLevel() {
        // The old world is dropped before SetUp builds the next one. The fixture's pointers to the
        // character, loader, timer and spawners stay stale until startStage sets them again, so
        // call that before using them.
        world.reset();
        StageFixture::SetUp();
    }
};

}  // namespace

TEST_F(StageController, StageTimeOfEveryLevelAndStage) {
    struct Case {
        int level, stage;
        float time;
    };
    // Stage 1 lasts 50 + 10 * level seconds, and stages 2 and 3 last 50 more: level 4 gives 90,
    // 140 and 140.
    const Case cases[] = {{1, 1, 60},  {1, 2, 110}, {1, 3, 110}, {2, 1, 70},  {2, 2, 120}, {2, 3, 120},
                          {3, 1, 80},  {3, 2, 130}, {3, 3, 130}, {4, 1, 90},  {4, 2, 140}, {4, 3, 140},
                          {5, 1, 100}, {5, 2, 150}, {5, 3, 150}, {6, 1, 110}, {6, 2, 160}, {6, 3, 160}};
    for (const Case& c : cases) {
        freshLevel();
        startStage(c.level, c.stage);
        EXPECT_FLOAT_EQ(loader->levelTime, c.time) << "level " << c.level << " stage " << c.stage;
        EXPECT_FLOAT_EQ(timer->maxValue(), c.time);
        // The boss stage's timer runs unseen.
        EXPECT_EQ(timer->gameObject().activeSelf(), c.stage != 3);
    }
    EXPECT_FLOAT_EQ(game::stageTime(0, 4, 77), 77);  // the store's stage count keeps the authored time
}

TEST_F(StageController, SpawnersStopSevenSecondsBeforeTheEndAndTheHouseComesOneRealSecondAfterIt) {
    testing_support::LogCapture log;
    startStage(2, 1);
    ASSERT_FLOAT_EQ(loader->levelTime, 70);

    // The 70 s stage stops its spawners at 70 - 7 = 63 s. Stopping at 62.9 leaves room for the
    // frame of overshoot, which ends below 62.92.
    runUntilCountdown(62.9f);
    for (eng::Object* s : spawners) EXPECT_TRUE(s->activeSelf());
    EXPECT_TRUE(handSpawner->activeSelf());
    EXPECT_FALSE(cha->endlevel);

    runUntilCountdown(63.0f);
    EXPECT_NEAR(loader->levelcountdown, 63.0f, kFrame + 1e-4);
    for (eng::Object* s : spawners) EXPECT_FALSE(s->activeSelf());
    EXPECT_FALSE(handSpawner->activeSelf());
    EXPECT_TRUE(loader->StopSpawning);
    EXPECT_TRUE(cha->endlevel);

    // Someone switching a spawner back on is overruled the next frame.
    spawners[0]->setActive(true);
    frames(1);
    EXPECT_FALSE(spawners[0]->activeSelf());

    runUntilCountdown(70.0f);
    EXPECT_TRUE(loader->timeOver);
    // About 57 frames, just short of the 60 that make up one second; the 0.1 s further down adds
    // about 6 and crosses that mark, so the house has to appear between the two checks.
    frames(static_cast<int>(0.95 / kFrame));
    EXPECT_EQ(house(), nullptr);
    EXPECT_FALSE(stats->spawnHouse);
    frames(static_cast<int>(0.1 / kFrame));
    ASSERT_NE(house(), nullptr);
    EXPECT_TRUE(stats->spawnHouse);
    // A stage time of zero marks the stage as ended, which also stops the checkpoints (see
    // NoCheckpointOnceTheStageTimeIsZero).
    EXPECT_FLOAT_EQ(loader->levelTime, 0);
    EXPECT_EQ(log.count("loading Store"), 1u);

    // 1 s, the end-of-level sound, 1 s, the end animation, the transition: then the store loads.
    frames(static_cast<int>(2.6 / kFrame));
    EXPECT_TRUE(storeRequested());
    EXPECT_EQ(log.count("loading Store"), 1u);
}

TEST_F(StageController, HouseWaitsInRealTimeWhilePaused) {
    startStage(1, 1);
    runUntilCountdown(60.0f);
    // Game time stops after the stage has run out but before the house is due, so only a wait
    // counted in real time can still finish.
    world->clock().timeScale = 0;
    frames(static_cast<int>(1.1 / kFrame));
    EXPECT_NE(house(), nullptr);
}

TEST_F(StageController, PortalBoostStartsAtAThirdAndSkipsTheEarlyCheckpoints) {
    startStage(1, 1, [](game::GameStats& s) {
        s.PortalBoost = true;
        s.RunInProgress = false;
        s.SavedLevelPercentage = -1;  // untouched until the first checkpoint
    });
    // A third of the 60 s stage is 20 s, already past the 15 s checkpoint, so the first save is
    // expected at 30 s.
    EXPECT_NEAR(loader->levelcountdown, 20.0f, kFrame + 1e-4);

    float firstCheckpoint = -1;
    // The limit of 31 ends the loop even if no checkpoint comes; firstCheckpoint then stays -1 and
    // fails the check below.
    while (loader->levelcountdown < 31 && firstCheckpoint < 0) {
        frames(1);
        if (stats->SavedLevelPercentage >= 0) firstCheckpoint = stats->SavedLevelPercentage;
        // Tested again because the frame that saves also sets RunInProgress, so that frame must
        // not be held to the "not yet" rule.
        if (firstCheckpoint < 0) {
            EXPECT_FALSE(stats->RunInProgress) << "at " << loader->levelcountdown;
        }
    }
    EXPECT_GE(firstCheckpoint, 30.0f);
    EXPECT_LT(firstCheckpoint, 30.0f + kFrame + 1e-4);
    EXPECT_TRUE(stats->RunInProgress);
    EXPECT_TRUE(stats->PortalBoost);  // used up only when the stage ends
}

TEST_F(StageController, ResumedRunStartsAtItsCheckpointWithTheSavedHeartsEvenWithThePortalBoost) {
    startStage(1, 2, [](game::GameStats& s) {
        s.numOfHearts = 5;
        s.RunInProgress = true;
        s.RunInProgressPortalBoost = true;  // set by the main menu's continue
        s.PortalBoost = true;
        // Despite its name this holds seconds on the stage clock, not a percentage. The stage
        // lasts 110 s, so the boost alone would start it near 36.7; starting at 41.5 shows that
        // the checkpoint wins.
        s.SavedLevelPercentage = 41.5f;
        s.SaveCurrentHearts = 2;
    });
    EXPECT_NEAR(loader->levelcountdown, 41.5f, kFrame + 1e-4);
    EXPECT_EQ(cha->Health, 2);
    EXPECT_EQ(cha->NumOfHearts, 5);
    EXPECT_FALSE(stats->RunInProgressPortalBoost);
    EXPECT_TRUE(stats->PortalBoost);
}

TEST_F(StageController, NewStageHealsToFullAndStartsAtZero) {
    startStage(1, 1, [](game::GameStats& s) {
        s.numOfHearts = 4;
        s.SaveCurrentHearts = 1;
        s.RunInProgress = false;
    });
    // A new stage starts at 0, and the one frame run by startStage is all that is on the clock.
    EXPECT_NEAR(loader->levelcountdown, kFrame, 1e-4);
    EXPECT_EQ(stats->SaveCurrentHearts, 4);
    EXPECT_EQ(cha->Health, 4);
}

TEST_F(StageController, FlawlessBossFightSetsAchievementFourteen) {
    struct Case {
        int heartsLost;
        bool achieved;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        freshLevel();
        // Made inside the loop, so the second case cannot pass on a message logged by the first.
        testing_support::LogCapture log;
        startStage(1, 3, [](game::GameStats& s) {
            s.numOfHearts = 3;
            s.AchivementConditions[14] = false;
            s.BossRewardCollected = true;
            s.PortalBoost = true;
        });
        frames(60);
        // Hearts are lost before the boss is marked dead, because the achievement depends on the
        // hearts at the end of the fight.
        cha->Health -= c.heartsLost;
        stats->bossDead = true;
        // 4.9 s and then 0.2 s lie either side of the 5 s wait, so the house may appear only in
        // the second stretch.
        frames(static_cast<int>(4.9 / kFrame));
        EXPECT_EQ(house(), nullptr) << "the house waits 5 s after the boss";
        frames(static_cast<int>(0.2 / kFrame));
        ASSERT_NE(house(), nullptr);
        EXPECT_EQ(stats->AchivementConditions[14], c.achieved) << "hearts lost " << c.heartsLost;
        EXPECT_FALSE(stats->BossRewardCollected);
        EXPECT_FALSE(stats->PortalBoost);
        EXPECT_TRUE(log.contains("loading Store"));
    }
}

TEST_F(StageController, BossStageIgnoresTheTimer) {
    startStage(1, 3);
    // Level 1's boss stage has a time of 110 s. Running to 111 and 1.5 s beyond outlasts the
    // one-second wait that would bring the house in a timed stage.
    runUntilCountdown(111);
    frames(static_cast<int>(1.5 / kFrame));
    EXPECT_EQ(house(), nullptr);
    EXPECT_FALSE(loader->timeOver);
}

TEST_F(StageController, CheckpointSavesEveryFrameOfItsPercentAndMarksTheRunAfterTheFirstSave) {
    startStage(1, 1, [](game::GameStats& s) { s.RunInProgress = false; });
    // The first frame is a 0 percent checkpoint: its save still says no run is in progress.
    auto first = savedFile();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->RunInProgress);
    EXPECT_TRUE(stats->RunInProgress);
    // One percent of 60 s is 0.6 s, so the second frame is still in the 0 percent checkpoint and
    // saves again, now with the run marked as in progress.
    frames(1);
    EXPECT_TRUE(savedFile()->RunInProgress);

    // 25 percent of 60 s is 15 s up to 15.6 s: every frame in it writes the clock and the hearts.
    runUntilCountdown(15.0f);
    int saves = 0;
    // The small margin keeps rounding at the 15.6 s edge from counting a frame outside the window.
    // 0.6 s holds 36 frames, and the check for 35 allows for losing one.
    while (loader->levelcountdown < 15.6f - 1e-3f) {
        auto file = savedFile();
        ASSERT_TRUE(file);
        EXPECT_FLOAT_EQ(file->savedLevelPercentage, loader->levelcountdown);
        EXPECT_FLOAT_EQ(stats->SavedLevelPercentage, loader->levelcountdown);
        ++saves;
        frames(1);
    }
    EXPECT_GE(saves, 35);
    const float lastSaved = stats->SavedLevelPercentage;
    runUntilCountdown(16.5f);
    EXPECT_FLOAT_EQ(stats->SavedLevelPercentage, lastSaved);
    EXPECT_FLOAT_EQ(savedFile()->savedLevelPercentage, lastSaved);
}

TEST_F(StageController, NoCheckpointOnceTheStageTimeIsZero) {
    startStage(1, 1);
    runUntilCountdown(60.0f);
    frames(static_cast<int>(1.1 / kFrame));
    ASSERT_FLOAT_EQ(loader->levelTime, 0);
    const float saved = stats->SavedLevelPercentage;
    // Cleared by hand so that a stray checkpoint would show up by setting it again. A percentage
    // of a zero stage time would divide by zero, hence the check for a finite value.
    stats->RunInProgress = false;
    frames(30);  // still in the level: the store is loading
    ASSERT_FALSE(storeRequested());
    EXPECT_FLOAT_EQ(stats->SavedLevelPercentage, saved);
    EXPECT_TRUE(std::isfinite(stats->SavedLevelPercentage));
    EXPECT_FALSE(stats->RunInProgress);
}

TEST_F(StageController, TimerStandsStillWithoutHearts) {
    startStage(1, 1);
    frames(30);
    cha->Health = 0;
    const float at = loader->levelcountdown;
    // The character's death sequence takes over from here; only the clock matters.
    cha->setEnabled(false);
    frames(30);
    EXPECT_FLOAT_EQ(loader->levelcountdown, at);
}

TEST_F(StageController, DeathScreenLeavesForTheMainMenuAndEndsTheRun) {
    startStage(2, 2, [](game::GameStats& s) { s.RunInProgress = true; });
    frames(5);
    world->clock().timeScale = 0;  // the death screen stops game time
    loader->backToMainMenu();
    EXPECT_FALSE(stats->RunInProgress);
    EXPECT_FALSE(savedFile()->RunInProgress);
    EXPECT_EQ(world->clock().timeScale, 1);
    frames(static_cast<int>(2.0 / kFrame));
    EXPECT_TRUE(world->scenes().isActive("Main Menu"));
    // Ending the run puts the level back from 2 to 1, while leaving through the pause menu keeps
    // it at 2.
    EXPECT_EQ(stats->LevelIndicator, 1);
}

TEST_F(StageController, PauseMenuLeavesForTheMainMenuAndKeepsTheRun) {
    startStage(2, 2, [](game::GameStats& s) { s.RunInProgress = true; });
    frames(5);
    loader->backtoMainMenuPauseButton();
    frames(static_cast<int>(2.0 / kFrame));
    EXPECT_TRUE(world->scenes().isActive("Main Menu"));
    EXPECT_TRUE(stats->RunInProgress);
    EXPECT_EQ(stats->LevelIndicator, 2);
}

// The final battle is one fight with no store after it: a run continued late in its clock keeps
// fighting, with its spawners on, however long the timer would have been.
TEST_F(StageController, TheFinalBattleHasNoTimedEnd) {
    testing_support::LogCapture log;
    finalBoss = true;
    startStage(6, 1, [](game::GameStats& s) {
        s.RunInProgress = true;
        s.RunInProgressPortalBoost = true;  // set by the main menu's continue
        // Level 6, stage 1 would normally stop its spawners at 103 s and end at 110 s. Starting at
        // 105 and running 30 s more passes both, so a timed end would show.
        s.SavedLevelPercentage = 105;
    });
    EXPECT_NEAR(loader->levelcountdown, 105, kFrame + 1e-4);
    EXPECT_FALSE(timer->gameObject().activeSelf()) << "the timer is hidden";
    frames(static_cast<int>(30 / kFrame));
    EXPECT_GT(loader->levelcountdown, 130);
    EXPECT_FALSE(log.contains("loading Store"));
    EXPECT_FALSE(storeRequested());
    for (eng::Object* s : spawners) EXPECT_TRUE(s->activeSelf()) << s->name;
    EXPECT_FALSE(cha->endlevel);
    EXPECT_EQ(house(), nullptr);
}
