// The Steampunk Portal Room played headless from a save in the Inner Jungle's last store: continue,
// both timed stages with their stores, the griffin beaten by a scripted immortal player who keeps
// rising and sinking and casts, its reward collected, and the store's continue into the Final Battle.
// The save at each store is read back. Also what the level's entry puts in each stage's scene.

#include "support/game/game_world.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/bosses/griffin/boss_griffin.hpp"
#include "game/spawning/enemy_spawner.hpp"
#include "game/spawning/hand_eye_spawner.hpp"
#include "game/spawning/simple_enemy_spawner.hpp"
#include "game/state/game_stats.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <string>

using testing_support::LevelWorld;
using testing_support::WholeGame;

namespace {

// Rise and sink across the middle of whichever world the bunny is in, casting both powers.
std::string flightScript(double from, double seconds) {
    std::string s;
    // A round takes 1.2 s: the hold begins at t, the light tap comes at t + 0.55, once the 0.45
    // hold is over, and the dark tap at t + 0.8. Only the round's start is held below the end:
    // from 0 for 3 seconds gives rounds at 0, 1.2 and 2.4, the last dark tap falling at 3.2.
    for (double t = from; t < from + seconds; t += 1.2) {
        s += std::to_string(t) + " hold 0.45 UI/Hold Area\n";
        s += std::to_string(t + 0.55) + " tap UI/HUD/PowersHud/Power/Power Light\n";
        s += std::to_string(t + 0.8) + " tap UI/HUD/PowersHud/Power/Power Dark\n";
    }
    return s;
}

}  // namespace

TEST_F(LevelWorld, EachTimedStageSendsItsGroupsAndItsBombsTheFirstTheMagesHandsAndEyesAndTheBossStageTheGriffin) {
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        openLevel(5, stage);
        frames(2);
        int streams = 0;
        for (auto* s : world->findComponents<game::SimpleEnemySpawner>()) {
            ++streams;
            EXPECT_EQ(s->EnemyRandomTag, "ClockworkBombs");
            EXPECT_TRUE(s->EnemyStaticTag.empty());
        }
        // The loop's checks pass when it finds no spawner at all, so this count is what proves
        // that the one bomb stream is there.
        EXPECT_EQ(streams, 1);
        // One comparison covers both stages: the spawner must be there in stage 1 and must be
        // missing in stage 2.
        EXPECT_EQ(world->findComponent<game::HandEyeSpawner>() != nullptr, stage == 1);
        for (const char* name : {"Enemy Spawner (Up)", "Enemy Spawner (Down)"}) {
            eng::Object* place = world->find(name);
            ASSERT_NE(place, nullptr) << name;
            for (const std::string& group : place->get<game::EnemySpawner>()->enemyName)
                EXPECT_NE(group.find("Steampunk/"), std::string::npos) << group;
        }
        EXPECT_EQ(world->findComponent<game::BossGriffin>(), nullptr);
        // The checks above look at how the spawners are set up; this lets them work, and the count
        // after it is of the enemies present at that one moment.
        run(40);
        EXPECT_GT(world->findAllWithTag("Enemy").size(), 0u);
    }
    openLevel(5, 3);
    frames(2);
    EXPECT_NE(world->findComponent<game::BossGriffin>(), nullptr);
    EXPECT_EQ(world->findComponent<game::HandEyeSpawner>(), nullptr);
    EXPECT_TRUE(world->findComponents<game::SimpleEnemySpawner>(false).empty()) << "switched off in the boss stage";
}

TEST_F(WholeGame, FromTheJunglesLastStoreThroughBothStagesAndTheGriffinIntoTheFinalBattle) {
    // Set up before the first scene loads, because the log is only searched after the loop, when
    // the stores have come and gone.
    testing_support::LogCapture log;
    ASSERT_TRUE(world->scenes().loadNow(content::kFirstScene));
    auto& scenes = world->scenes();
    // The inner lambda is called after this one has returned, so it keeps its own copy of the name
    // pointer; a reference to the parameter would dangle.
    auto inScene = [&](const char* name) { return [&scenes, name] { return scenes.isActive(name); }; };
    {
        game::GameStats& s = state();
        // The current place and the saved one are set alike, to level 4, stage 3, and SaveStats
        // comes last so that it sees every field. The reward counts as collected: the loop's first
        // pass taps Continue with no Collect before it.
        s.RunInProgress = true;
        s.isInStore = true;
        s.LevelIndicator = s.SavedLevelIndicator = 4;
        s.LevelCount = s.SavedLevelCount = 3;
        s.LevelReached = 4;
        s.BossRewardCollected = true;
        s.crystals = 10;
        s.SaveStats();
    }
    play("1.0 tap UI/Skip\n");
    // The seconds are a limit, and the wait can end without the scene having come, so an assert on
    // the scene follows each such wait.
    run(10, inScene("Main Menu"));
    ASSERT_TRUE(scenes.isActive("Main Menu"));
    run(1.5);
    // Script times are points on the real-time clock, not delays, so the clock is read again
    // before each new script.
    double now = world->clock().realTime();
    play(std::to_string(now) + " tap UI/Select Language/Confirm\n" + std::to_string(now + 0.4) + " tap UI/Main Menu/Continue\n");
    run(15, inScene("Store"));
    ASSERT_TRUE(scenes.isActive("Store"));

    struct Stage {
        int stage;
        double limit;
    };
    // Each pass starts in the store where the one before ended, so the order matters: the first
    // leaves the store of level 4, stage 3 for level 5, stage 1.
    for (const Stage& st : {Stage{1, 140}, Stage{2, 190}, Stage{3, 400}}) {
        SCOPED_TRACE(st.stage);
        run(1.5);
        now = world->clock().realTime();
        play(std::to_string(now) + " tap UI/Store/Continue\n");
        run(20, inScene("Level 5 (SteampunkPortalRoom)"));
        ASSERT_TRUE(scenes.isActive("Level 5 (SteampunkPortalRoom)"));
        EXPECT_EQ(game::GameStats::stats->LevelCount, st.stage);
        EXPECT_EQ(game::GameStats::stats->LevelReached, 5);
        now = world->clock().realTime();
        play(flightScript(now + 1, st.limit));
        run(st.limit, inScene("Store"));
        ASSERT_TRUE(scenes.isActive("Store")) << "the stage did not end";
        run(1);
        // In the store after stage c: the run goes on, and its saved place is the last store exit's.
        auto saved = savedRecord();
        ASSERT_TRUE(saved.has_value());
        EXPECT_TRUE(saved->IsInStore);
        EXPECT_TRUE(saved->RunInProgress);
        EXPECT_EQ(saved->SavedLevelIndicator, 5);
        EXPECT_EQ(saved->SavedLevelCount, st.stage);
        EXPECT_EQ(saved->levelReached, 5);
    }
    EXPECT_TRUE(log.contains("loading Store"));
    eng::Object* name = world->findByPath("UI/Store/Next Stage/Level Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->get<eng::Text>()->text, "Tower exterior");
    // Read before the tap on Collect, since the stages may have changed the 10 crystals of the
    // start: only the gain of 25 is checked.
    const float crystals = game::GameStats::stats->crystals;
    now = world->clock().realTime();
    // Collect has to come before Continue, which leaves the store.
    play(std::to_string(now) + " tap UI/Boss Reward/Collect\n" + std::to_string(now + 0.6) + " tap UI/Store/Continue\n");
    run(20, inScene("Level 6 (FinalBattle)"));
    ASSERT_TRUE(scenes.isActive("Level 6 (FinalBattle)"));
    EXPECT_FLOAT_EQ(game::GameStats::stats->crystals, crystals + 25);
    run(1);
    auto saved = savedRecord();
    ASSERT_TRUE(saved.has_value());
    // Entering the level has moved the saved place on from level 5, stage 3 to level 6, stage 1,
    // and the save no longer says the player is in a store.
    EXPECT_EQ(saved->SavedLevelIndicator, 6);
    EXPECT_EQ(saved->SavedLevelCount, 1);
    EXPECT_EQ(saved->levelReached, 6);
    EXPECT_FALSE(saved->IsInStore);
}
