// A new player's first level, played headless from the intro: the menu's start, both timed stages of
// the Library, the Wyrm, the three store visits, and on into the Dungeon's first stage. The character
// is immortal; a scripted finger rises, sinks and casts. Each store visit's save is checked against
// the run state the scene chain promises.

#include "support/game/game_world.hpp"

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

#include "game/state/game_stats.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using testing_support::WholeGame;

TEST_F(WholeGame, FirstLevelFromTheMenuThroughTheWyrmIntoTheDungeon) {
    testing_support::LogCapture log;
    ASSERT_TRUE(world->scenes().loadNow(content::kFirstScene));
    auto& scenes = world->scenes();
    auto inScene = [&](const char* name) { return [&scenes, name] { return scenes.isActive(name); }; };

    play("1.0 tap UI/Skip\n");
    run(10, inScene("Main Menu"));
    ASSERT_TRUE(scenes.isActive("Main Menu"));
    // A first start asks for the language first; each button is pressed once the player can see it.
    auto shown = [&](const char* path) {
        return [this, path] {
            const eng::Object* o = world->findByPath(path);
            return o && o->activeInHierarchy();
        };
    };
    run(5, shown("UI/Select Language/Confirm"));
    run(0.5);  // the prompt's own opening
    tap("UI/Select Language/Confirm");
    run(5, shown("UI/Main Menu/Start"));
    run(0.3);
    tap("UI/Main Menu/Start");
    run(10, inScene("Level 1 (Library)"));
    ASSERT_TRUE(scenes.isActive("Level 1 (Library)"));

    struct Visit {
        int stage;           // the stage just played
        int nextLevelCount;  // after the store's continue
        const char* next;    // the scene the continue leads to
    };
    const Visit visits[] = {{1, 2, "Level 1 (Library)"}, {2, 3, "Level 1 (Library)"}, {3, 1, "Level 2 (dungeon)"}};
    for (const Visit& v : visits) {
        SCOPED_TRACE("stage " + std::to_string(v.stage));
        play(testing_support::flightScript(world->clock().realTime() + 1.0, 630));
        run(400, inScene("Store"));
        ASSERT_TRUE(scenes.isActive("Store"));
        run(1.0);
        auto* stats = game::GameStats::stats.get();
        ASSERT_NE(stats, nullptr);
        nlohmann::json saved = nlohmann::json::parse(savedJson());
        EXPECT_TRUE(saved["RunInProgress"].get<bool>());
        EXPECT_TRUE(saved["IsInStore"].get<bool>());
        EXPECT_EQ(saved["SavedLevelIndicator"].get<int>(), 1);
        EXPECT_EQ(stats->LevelCount, v.stage);
        if (v.stage == 3) {
            EXPECT_TRUE(stats->bossDead);
        }

        // After the boss its reward stands over the store until it is collected.
        playFromNow(v.stage == 3 ? "0.3 tap UI/Boss Reward/Collect\n0.6 tap UI/Store/Continue\n" : "0.3 tap UI/Store/Continue\n");
        run(20, inScene(v.next));
        ASSERT_TRUE(scenes.isActive(v.next));
        EXPECT_EQ(stats->LevelCount, v.nextLevelCount);
        saved = nlohmann::json::parse(savedJson());
        EXPECT_FALSE(saved["IsInStore"].get<bool>());
        EXPECT_EQ(saved["SavedLevelCount"].get<int>(), v.nextLevelCount);
    }
    auto* stats = game::GameStats::stats.get();
    EXPECT_EQ(stats->LevelIndicator, 2);
    EXPECT_EQ(stats->LevelCount, 1);
    nlohmann::json saved = nlohmann::json::parse(savedJson());
    EXPECT_EQ(saved["SavedLevelIndicator"].get<int>(), 2);
    EXPECT_TRUE(saved["RunInProgress"].get<bool>());
}
