// The game's ending, played headless from a save in the Steampunk Portal Room's last store: continue,
// the Final Battle's two phases against a scripted, immortal player who rises into the shadow tokens
// and casts, the credits watched to the end, and the main menu with the game beaten and no run left.
// Also the built level itself: what the entry puts in the scene.

#include "support/game/game_world.hpp"

#include "engine/core/world.hpp"
#include "game/bosses/blue_mage/blue_mage.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/core/tags.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/character.hpp"
#include "game/spawning/enemy_spawner.hpp"
#include "game/state/game_stats.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using testing_support::LevelWorld;
using testing_support::WholeGame;

TEST_F(LevelWorld, TheFinalBattleIsOneFightWithNoTimedEnd) {
    openLevel(6, 1);
    frames(2);
    auto* manager = world->findComponent<game::GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->FinalBoss);
    auto* blue = world->findComponent<game::BlueMage>();
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(blue->HandsActivated100);
    eng::Object* head = world->find("Head shadow");
    ASSERT_NE(head, nullptr) << "there from the start, hidden";
    EXPECT_FALSE(head->get<game::ShadowMage>()->bossCanDie);
    // The fight's spawners wait, with their hand groups, for the Shadow Mage.
    for (eng::Object* place : {manager->spawnerUp.get(), manager->SpawnerDown.get()}) {
        ASSERT_NE(place, nullptr);
        auto* spawner = place->get<game::EnemySpawner>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_FALSE(place->activeSelf());
        ASSERT_FALSE(spawner->enemyName.empty());
        for (const std::string& group : spawner->enemyName) EXPECT_TRUE(world->templates().contains("Prefabs/" + group)) << group;
    }
    eng::Object* timer = world->findByPath("UI/HUD/Stage Timer");
    EXPECT_TRUE(timer == nullptr || !timer->activeSelf()) << "the stage's timer is hidden";
    // Nothing else is named as the fight's spawners are, so its hand groups report to them.
    for (const char* name : {"Enemy Spawner (Up)", "Enemy Spawner (Down)"}) EXPECT_EQ(world->find(name), nullptr) << name;
}

// However long the fight lasts, the way goes on: a rift ahead of the camera, the line under it and the
// character in view in its own world.
TEST_F(WholeGame, TheFinalBattlesWayNeverEnds) {
    openLevel(6, 1);
    auto* cha = world->findComponent<game::character>();
    eng::Object* camera = world->find("Main Camera");
    ASSERT_TRUE(cha && camera);
    // Rising and sinking through the rifts' reach in both worlds.
    std::string holds;
    for (double t = 1; t < 150; t += 1.3) holds += std::to_string(t) + " hold 0.6\n";
    play(holds);
    float lastX = 0;
    for (int second = 1; second <= 130; ++second) {
        run(1);
        const float x = camera->position().x;
        const eng::Vec3 p = cha->gameObject().position();
        bool riftAhead = false, passing = false;
        for (eng::Object* r : world->findAllWithTag("Rift")) {
            riftAhead |= r->position().x > x && r->position().x < x + 70;
            passing |= std::fabs(r->position().x - p.x) < 4;
        }
        ASSERT_TRUE(riftAhead) << "at " << x;
        if (!passing) {
            ASSERT_EQ(p.y < 0, cha->top) << "at " << p.x << ", " << p.y;
        }
        ASSERT_LT(std::fabs(p.y), 6.4f) << "at " << p.x;
        lastX = p.x;
    }
    EXPECT_GT(lastX, 1100) << "past many turns of the way's cells";
}

TEST_F(WholeGame, FromTheLastStoreThroughBothMagesAndTheCreditsBackToTheMenuWithTheGameBeaten) {
    testing_support::LogCapture log;
    continueFromLastStore(5, "Level 6 (FinalBattle)");
    ASSERT_FALSE(HasFatalFailure());
    auto& scenes = world->scenes();
    auto inScene = [&](const char* name) { return [&scenes, name] { return scenes.isActive(name); }; };

    double now = world->clock().realTime();
    // Rises of four lengths and sinks that sweep the heights of the tokens' paths, casting both powers
    // after each rise, for as long as it takes.
    play(testing_support::flightScript(now + 1, 800, {.sweep = {0.5, 0.9, 1.3, 0.9}}));
    run(800, inScene("Credits"));
    ASSERT_TRUE(scenes.isActive("Credits")) << "the fight was not won";
    EXPECT_TRUE(log.contains("health in 25%"));
    EXPECT_TRUE(log.containsSubstring("hit Head shadow")) << "a shadow arrow reached the Shadow Mage";
    EXPECT_FALSE(log.contains("loading Store"));
    EXPECT_EQ(game::GameStats::stats->LevelReached, 7);

    play("");  // the credits are watched to the end
    run(120, inScene("Main Menu"));
    ASSERT_TRUE(scenes.isActive("Main Menu"));
    const std::vector<std::string> order{"start credits", "black 1", "credits 1", "black 2", "credits 2",
                                         "black 2",       "credits 3", "black 3", "End"};
    std::vector<std::string> seen;
    for (const std::string& l : log.lines())
        if (std::find(order.begin(), order.end(), l) != order.end()) seen.push_back(l);
    EXPECT_EQ(seen, order);
    run(2);
    auto saved = savedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->levelReached, 7);
    EXPECT_FALSE(saved->RunInProgress);
}

// A session that beats the griffin and goes straight on (no restart) arrives with the last boss's death
// still marked: the fight must still send its shadow tokens, or the Shadow Mage's shield could never break.
TEST_F(WholeGame, TheFightSendsItsTokensAfterTheLastLevelsBossFellInTheSameSession) {
    openLevel(6, 1, [](game::GameStats& s) { s.bossDead = true; });
    auto tokensOut = [&] {
        int n = 0;
        for (eng::Object* o : world->findAllWithTag(game::tags::kFinalBossToken)) n += o->activeInHierarchy() ? 1 : 0;
        return n;
    };
    auto* blue = world->findComponent<game::BlueMage>();
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(blue->BlueMageHealth, nullptr);
    frames(30);
    blue->BlueMageHealth->health = 0;  // the first phase ends: the Shadow Mage and its token spawner come
    int most = 0;
    run(40, [&] {
        most = std::max(most, tokensOut());
        return false;
    });
    EXPECT_GE(most, 1) << "no shadow token within 40 s of the second phase";
}
