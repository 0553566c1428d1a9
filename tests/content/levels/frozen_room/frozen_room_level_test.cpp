// The Frozen Room as the game builds it: the snake streams of each stage, the warnings and snakes that
// travel with the screen, and the Yeti's fight set up from the real pools.

#include "content/levels/frozen_room/frozen_art.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/bosses/yeti/yeti.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/ice/snake.hpp"
#include "game/flow/camera_rigs.hpp"
#include "game/flow/game_manager.hpp"
#include "game/spawning/simple_enemy_spawner.hpp"
#include "support/game/game_world.hpp"
#include "support/game/screen_boxes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

// A warning hidden under a counter or a button tells nothing of its lane. The streams hand their signs
// out a whole number of units from their places, so every lane a sign can stand in is checked, each
// seen in the view of its own world.
TEST_F(LevelWorld, NoFrozenRoomWarningSignHidesUnderTheHudInAnyLane) {
    openLevel(3, 2);
    frames(2);
    eng::Object* cameraObject = world->find("Main Camera");
    ASSERT_TRUE(cameraObject && cameraObject->parent());
    auto* camera = cameraObject->get<eng::Camera>();
    auto* views = cameraObject->parent()->get<game::MoveCamera>();
    ASSERT_TRUE(camera && views);
    std::vector<std::pair<std::string, eng::Rect>> controls;
    for (const char* path : {"UI/HUD/Coins", "UI/HUD/Crystals", "UI/Pause Interface/Pause Button",
                             "UI/HUD/PowersHud/Power/Power Light", "UI/HUD/PowersHud/Power/Power Dark"}) {
        eng::Object* control = world->findByPath(path);
        ASSERT_NE(control, nullptr) << path;
        controls.emplace_back(path, control->get<eng::RectTransform>()->screenRect());
    }
    namespace art = content::frozen_room::art;
    // The sign and, left of it, its arrow, in world units from the sign's place.
    const float left = -0.9f - art::kWarningArrowSize.x / 2, right = art::kWarningSize.x / 2;
    const float half = art::kWarningSize.y / 2;
    int lanesSeen = 0;
    for (game::SimpleEnemySpawner* s : world->findComponents<game::SimpleEnemySpawner>()) {
        const eng::Vec3 place = s->gameObject().position();
        for (int k = -8; k <= 7; ++k) {
            const float lane = place.y + static_cast<float>(k);
            const eng::Vec3 view = views->views[lane < 0 ? 1 : 0];
            cameraObject->parent()->setPosition({cameraObject->parent()->position().x, view.y, view.z});
            const eng::Vec2 a = camera->worldToScreen({place.x + left, lane + half, 0});
            const eng::Vec2 b = camera->worldToScreen({place.x + right, lane - half, 0});
            const eng::Rect sign{a.x, a.y, b.x - a.x, b.y - a.y};
            if (sign.y < 0 || sign.y + sign.h > 1080 || sign.x + sign.w > 1920) continue;  // off the screen
            ++lanesSeen;
            for (const auto& [name, rect] : controls) {
                EXPECT_FALSE(testing_support::overlap(sign, rect))
                    << "the sign of lane " << lane << " hides under " << name;
            }
        }
    }
    EXPECT_GE(lanesSeen, 16) << "two streams, each with lanes over most of its world's height";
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
    EXPECT_GT(ahead, 3);  // well right of the character
    // It rides with the screen for its whole flash.
    for (int i = 0; i < 10 && sign->activeSelf(); ++i) {
        frames(10);
        if (sign->activeSelf()) {
            EXPECT_NEAR(sign->position().x - camera->position().x, ahead, 0.05f);
        }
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
