// The Frozen Room played headless end to end from a save in the Dungeon's last store: continue, both
// timed stages into their stores, the Yeti, its reward, and on into the Inner Jungle's first stage. The
// character is immortal; a scripted finger rises, sinks and casts. Each store visit's save is checked
// against the run state the scene chain promises.

#include "support/game/game_world.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using testing_support::WholeGame;

namespace {

// Rise and sink in a steady rhythm, casting the power of whichever world the character is in.
std::string flightScript(double from, double seconds) {
    std::string s;
    for (double t = from; t < from + seconds; t += 0.9) {
        s += std::to_string(t) + " hold 0.42\n";
        s += std::to_string(t + 0.6) + " tap UI/HUD/PowersHud/Power/Power Light\n";
        s += std::to_string(t + 0.7) + " tap UI/HUD/PowersHud/Power/Power Dark\n";
    }
    return s;
}

}  // namespace

TEST_F(WholeGame, FromTheDungeonsLastStoreThroughTheFrozenRoomAndTheYetiIntoTheInnerJungle) {
    ASSERT_TRUE(world->scenes().loadNow(content::kFirstScene));
    auto& scenes = world->scenes();
    auto inScene = [&](const char* name) { return [&scenes, name] { return scenes.isActive(name); }; };
    {
        game::GameStats& s = state();
        s.RunInProgress = true;
        s.isInStore = true;
        s.LevelIndicator = s.SavedLevelIndicator = 2;
        s.LevelCount = s.SavedLevelCount = 3;
        s.LevelReached = 3;
        s.BossRewardCollected = true;
        s.SaveStats();
    }
    play("1.0 tap UI/Skip\n");
    run(10, inScene("Main Menu"));
    ASSERT_TRUE(scenes.isActive("Main Menu"));
    run(1.5);
    double now = world->clock().realTime();
    play(std::to_string(now) + " tap UI/Select Language/Confirm\n" + std::to_string(now + 0.4) + " tap UI/Main Menu/Continue\n");
    run(15, inScene("Store"));
    ASSERT_TRUE(scenes.isActive("Store"));
    run(1.5);
    now = world->clock().realTime();
    play(std::to_string(now) + " tap UI/Store/Continue\n");
    run(20, inScene("Level 3 (Frozen Room)"));
    ASSERT_TRUE(scenes.isActive("Level 3 (Frozen Room)"));
    auto* stats = game::GameStats::stats.get();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->LevelIndicator, 3);
    EXPECT_EQ(stats->LevelCount, 1);

    struct Visit {
        int stage;           // the stage just played
        int nextLevelCount;  // after the store's continue
        const char* next;    // the scene the continue leads to
    };
    const Visit visits[] = {{1, 2, "Level 3 (Frozen Room)"}, {2, 3, "Level 3 (Frozen Room)"}, {3, 1, "Level 4 (Inner Jungle)"}};
    for (const Visit& v : visits) {
        SCOPED_TRACE("stage " + std::to_string(v.stage));
        play(flightScript(world->clock().realTime() + 1.0, 300));
        run(300, inScene("Store"));
        ASSERT_TRUE(scenes.isActive("Store"));
        run(1.0);
        nlohmann::json saved = nlohmann::json::parse(savedJson());
        EXPECT_TRUE(saved["RunInProgress"].get<bool>());
        EXPECT_TRUE(saved["IsInStore"].get<bool>());
        EXPECT_EQ(saved["SavedLevelIndicator"].get<int>(), 3);
        EXPECT_EQ(saved["SavedLevelCount"].get<int>(), v.stage);
        EXPECT_EQ(stats->LevelCount, v.stage);
        const float coins = stats->coins, crystals = stats->crystals;
        if (v.stage == 3) {
            EXPECT_TRUE(stats->bossDead);
            EXPECT_FALSE(saved["BossRewardCollected"].get<bool>());
            // After the boss its reward stands over the store until it is collected, and the store names
            // the level ahead.
            play("0.3 tap UI/Boss Reward/Collect\n");
            run(1.0);
            EXPECT_FLOAT_EQ(stats->coins, coins + 125);
            EXPECT_FLOAT_EQ(stats->crystals, crystals + 15);
            eng::Object* name = world->find("Level Name");
            ASSERT_NE(name, nullptr);
            ASSERT_NE(name->get<eng::Text>(), nullptr);
            EXPECT_EQ(name->get<eng::Text>()->text, "Jungle");
        }
        play("0.3 tap UI/Store/Continue\n");
        run(20, inScene(v.next));
        ASSERT_TRUE(scenes.isActive(v.next));
        EXPECT_EQ(stats->LevelCount, v.nextLevelCount);
        saved = nlohmann::json::parse(savedJson());
        EXPECT_FALSE(saved["IsInStore"].get<bool>());
        EXPECT_EQ(saved["SavedLevelCount"].get<int>(), v.nextLevelCount);
    }
    EXPECT_EQ(stats->LevelIndicator, 4);
    EXPECT_EQ(stats->LevelReached, 4);
    // The continue saves before it raises the level reached; the next save, a checkpoint of the new
    // stage, carries it.
    run(12);
    nlohmann::json saved = nlohmann::json::parse(savedJson());
    EXPECT_EQ(saved["SavedLevelIndicator"].get<int>(), 4);
    EXPECT_EQ(saved["levelReached"].get<int>(), 4);
    EXPECT_TRUE(saved["RunInProgress"].get<bool>());
}
