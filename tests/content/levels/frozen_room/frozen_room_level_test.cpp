// The Frozen Room as the game builds it: the snake streams of each stage, the warnings and snakes that
// travel with the screen, and the Yeti's fight set up from the real pools.

#include "engine/core/world.hpp"
#include "game/bosses/yeti/yeti.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/ice/snake.hpp"
#include "game/flow/game_manager.hpp"
#include "game/spawning/simple_enemy_spawner.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

#include <cmath>

using testing_support::LevelWorld;
using testing_support::WholeGame;

namespace {

struct StreamCase {
    int stage;
    size_t above, below;  // active snake streams in each world
};

}  // namespace

TEST_F(LevelWorld, TheFrozenRoomSendsSnakesThroughTheUpperWorldFirstAndThroughBothInTheSecondStage) {
    for (const StreamCase& c : {StreamCase{1, 1, 0}, StreamCase{2, 1, 1}, StreamCase{3, 0, 0}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        openLevel(3, c.stage);
        frames(2);
        size_t above = 0, below = 0;
        for (game::SimpleEnemySpawner* s : world->findComponents<game::SimpleEnemySpawner>()) {
            EXPECT_EQ(s->EnemyRandomTag, "SnakeWarning");
            (s->gameObject().position().y > 0 ? above : below) += 1;
        }
        EXPECT_EQ(above, c.above);
        EXPECT_EQ(below, c.below);
    }
}

TEST_F(WholeGame, AFrozenRoomWarningStaysOnTheScreenWhileItFlashesAndItsSnakeCrossesTheCharactersLane) {
    openLevel(3, 1);
    auto* pooler = game::ObjectPooler::Instance.get();
    ASSERT_NE(pooler, nullptr);
    eng::Object* camera = world->find("Main Camera");
    eng::Object* character = world->findWithTag("Player");
    ASSERT_TRUE(camera && character);
    eng::Object* sign = nullptr;
    run(8, [&] {
        for (eng::Object* w : pooler->copies("SnakeWarning"))
            if (w && w->activeSelf()) sign = w;
        return sign != nullptr;
    });
    ASSERT_NE(sign, nullptr);
    const float lane = sign->position().y;
    EXPECT_FLOAT_EQ(lane - 4.5f, std::round(lane - 4.5f));  // a whole number of units from its stream
    const float ahead = sign->position().x - camera->position().x;
    EXPECT_GT(ahead, 5);
    // It rides with the screen for its whole flash.
    for (int i = 0; i < 10 && sign->activeSelf(); ++i) {
        frames(10);
        if (sign->activeSelf()) EXPECT_NEAR(sign->position().x - camera->position().x, ahead, 0.05f);
    }
    eng::Object* snake = nullptr;
    run(1, [&] {
        for (eng::Object* s : pooler->copies("Snake"))
            if (s && s->activeSelf() && std::fabs(s->position().y - lane) < 1e-3f) snake = s;
        return snake != nullptr;
    });
    ASSERT_NE(snake, nullptr);
    bool passed = false;
    run(3.2, [&] {
        passed = passed || snake->position().x < character->position().x;
        return !snake->activeSelf();
    });
    EXPECT_TRUE(passed) << "the snake ran out before it reached the character's place";
}

TEST_F(WholeGame, TheYetiFightStartsWithItsPoolsAndItsFirstVolleyAndFistComeWithinSixSeconds) {
    openLevel(3, 3);
    auto* yeti = world->findComponent<game::Yeti>();
    ASSERT_NE(yeti, nullptr);
    auto* pooler = game::ObjectPooler::Instance.get();
    ASSERT_NE(pooler, nullptr);
    EXPECT_GE(pooler->copies("IcePunch").size(), 2u);
    EXPECT_GE(pooler->copies("IceLanceYeti").size(), 3u);
    const float full = yeti->health->health;
    run(6.5);
    EXPECT_LE(yeti->health->health, full - 10) << "a volley and a fist, 5 each";
    size_t bats = 0;
    for (const auto& b : yeti->bats) bats += static_cast<bool>(b);
    EXPECT_GT(bats, 0u);
}
