/*
 * Opens a stage of the Library with two hand-made powers and fixed mana, steps it frame by frame,
 * and checks its scenery, pools, HUD, rifts, pause menu and end. SetUp fills in the powers, and
 * load hands pointers to them to the game state as the level opens, so scene objects can be looked
 * up only after load. Waits are counted from there, and several tests lean on the course itself: a
 * character left alone stays low and meets the first rift at x = 70. TearDown takes the pointers
 * back before the world goes.
 */
#include "support/game/game_world.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/effects/ripple_effect.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/flow/background_loop.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

namespace {

struct LibraryLevel : testing_support::LevelWorld {
    game::GameStats* stats = nullptr;
    // The game state holds plain pointers to these two, so they are members that last as long as
    // the level and not locals of load.
    game::Power carrot;
    game::Power shield;

    void SetUp() override {
        LevelWorld::SetUp();
        // Taken here and not in load, so that a test can change the state, such as the number of
        // hearts, before the stage is built.
        stats = &state();
        carrot.id = 1;
        carrot.mana = 5;
        carrot.Damage = 10;
        shield.id = 11;
        shield.mana = 5;
    }
    void load(int stage) {
        openLevel(1, stage, [&](game::GameStats& s) {
            s.powerLight = &carrot;
            s.powerDark = &shield;
            s.totalLightMana = s.totalDarkMana = 30;
        });
    }
    void TearDown() override {
        // Both powers die with the fixture, so the state lets go of them before the base tears
        // down. The static pointer is tested as well because the state may already be gone, and
        // stats would then point at nothing valid.
        if (stats && game::GameStats::stats) stats->powerLight = stats->powerDark = nullptr;
        LevelWorld::TearDown();
    }
    // Down and up fall in separate frames, so the control sees the finger resting for one frame;
    // finger id 1 pairs the two events.
    void touch(eng::Vec2 at) {
        world->input().push({eng::PointerEvent::Type::Down, 1, at});
        world->frame(kFrame);
        world->input().push({eng::PointerEvent::Type::Up, 1, at});
        world->frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame count where the cast alone would cut down: with a
    // frame of 1/60 s, 5.2 s is 312 frames even if the division comes out a hair below.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // A missing object or label comes back as text naming the path, so the comparison in the test
    // fails with a readable message and not on a null pointer.
    std::string textAt(const char* path) {
        eng::Object* o = world->findByPath(path);
        auto* text = o ? o->get<eng::Text>() : nullptr;
        return text ? text->text : std::string("<no label at ") + path + ">";
    }
};

}  // namespace

TEST_F(LibraryLevel, TheCharacterAndTheHudAreWhereCodeLooksForThem) {
    load(1);
    eng::Object* body = world->findWithTag("Player");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name, "Character");
    EXPECT_EQ(body->layer, 8);
    EXPECT_NE(body->get<game::character>(), nullptr);
    for (const char* path : {"UI/Pause Interface/Pause Button", "UI/HUD/PowersHud/Power/Power Light",
                             "UI/HUD/PowersHud/Power/Power Dark"})
        EXPECT_NE(world->findByPath(path), nullptr) << path;
    EXPECT_NE(world->findWithTag("ManaBar"), nullptr);
    EXPECT_GE(world->findAllWithTag("Rift").size(), 10u);
}

TEST_F(LibraryLevel, PoolsAreFilteredByStageAndPowerBeforeTheyFill) {
    load(1);
    auto* pooler = world->findComponent<game::ObjectPooler>();
    ASSERT_NE(pooler, nullptr);
    EXPECT_TRUE(pooler->hasPool("CarrotMissle"));   // the run's light power
    EXPECT_FALSE(pooler->hasPool("RadishMissle"));  // carried by nobody
    EXPECT_TRUE(pooler->hasPool("Coin"));
    EXPECT_FALSE(pooler->hasPool("BossFireBall"));  // the boss stage's only
}

TEST_F(LibraryLevel, WorldsReadAtAGlanceWarmAboveColdBelow) {
    load(1);
    auto* scroller = world->findComponent<game::backgroundLoop>();
    ASSERT_NE(scroller, nullptr);
    ASSERT_EQ(scroller->levels.size(), 6u);
    for (const auto& layer : scroller->levels) {
        ASSERT_TRUE(layer);
        ASSERT_GE(layer->childCount(), 2u) << layer->name;
        auto* tile = layer->child(0)->get<eng::SpriteRenderer>();
        ASSERT_NE(tile, nullptr);
        // flipY decides which world a layer belongs to, and only the layer's first tile is looked
        // at. Warm is tested as more red than blue, cold as more blue than red.
        const bool mirrored = tile->flipY;
        // The mirrored copy hangs below the line, the normal one stands on it.
        EXPECT_EQ(tile->pivot.y, mirrored ? 1.0f : 0.0f) << layer->name;
        if (mirrored) {
            EXPECT_GT(tile->color.b, tile->color.r) << layer->name;
        } else {
            EXPECT_GT(tile->color.r, tile->color.b) << layer->name;
        }
    }
}

TEST_F(LibraryLevel, FirstStageRunsToTheEndHouseAndTheStore) {
    // Made before load so that it is listening for the whole stage.
    testing_support::LogCapture log;
    load(1);
    // The stage's course, not its dangers: a bunny left alone on the line would not live to its end,
    // so its hearts are made whole after every frame (its hits still slow the stage's clock a little).
    auto* cha = world->findComponent<game::character>();
    ASSERT_NE(cha, nullptr);
    // 75 s is the limit, not the length: the loop ends once the house appears, and the assertion
    // after it catches a house that never came.
    for (int i = 0; i < static_cast<int>(75 / kFrame) && !world->findWithTag("House"); ++i) {
        world->frame(kFrame);
        cha->Health = cha->NumOfHearts;
    }
    eng::Object* house = world->findWithTag("House");
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(stats->spawnHouse);
    seconds(1.5);  // the character flies into it
    // Read while the level is still up, since the house belongs to this scene; the pointer is not
    // used again after the store has loaded.
    EXPECT_TRUE(house->get<eng::Animator>()->isInState("Explode"));
    EXPECT_TRUE(log.contains("loading Store"));
    seconds(2);
    EXPECT_TRUE(world->scenes().isActive("Store"));
    EXPECT_TRUE(stats->RunInProgress);
}

TEST_F(LibraryLevel, RunningLowThroughTheFirstRiftLeadsIntoTheMirroredWorldOnce) {
    load(1);
    auto* cha = world->findComponent<game::character>();
    ASSERT_NE(cha, nullptr);
    // Nobody presses, so the character stays low; the change of world must fall between 6 s and 9
    // s after loading.
    seconds(6);
    EXPECT_FALSE(cha->top);
    // The character keeps pace with the camera once its start flight is over.
    const float behind = world->find("Main Camera")->position().x - cha->gameObject().position().x;
    EXPECT_NEAR(behind, 5, 0.5);
    seconds(3);  // the first rift stands at x = 70
    EXPECT_TRUE(cha->top);
    EXPECT_LT(cha->gameObject().position().y, 0);
    seconds(1.5);
    EXPECT_LT(world->find("Camera Rig")->position().y, -1.5f);  // the camera has followed
}

TEST_F(LibraryLevel, HeartIconsEmptyAsHeartsAreLost) {
    // Must come before load: the HUD has icons only for the hearts held then, so three here means
    // no fourth icon.
    stats->numOfHearts = 3;
    load(1);
    auto* cha = world->findComponent<game::character>();
    ASSERT_NE(cha, nullptr);
    cha->Health = 1;
    seconds(0.1);
    auto sprite = [&](int i) { return world->find("Heart" + std::to_string(i))->get<eng::Image>()->sprite; };
    EXPECT_EQ(sprite(1), "sprites/hud/heart_full.svg");
    EXPECT_EQ(sprite(2), "sprites/hud/heart_empty.svg");
    EXPECT_EQ(sprite(3), "sprites/hud/heart_empty.svg");
    EXPECT_EQ(world->find("Heart4"), nullptr);  // only as many hearts as the character has
}

TEST_F(LibraryLevel, HoldingTheScreenRisesAndTheLightButtonFiresTheCarrot) {
    load(1);
    auto* cha = world->findComponent<game::character>();
    ASSERT_NE(cha, nullptr);
    seconds(5);  // the start flight is over and the character rests on the line
    const float resting = cha->gameObject().position().y;
    world->input().push({eng::PointerEvent::Type::Down, 1, {960, 600}});
    seconds(0.5);
    EXPECT_GT(cha->gameObject().position().y, resting + 0.3f);
    world->input().push({eng::PointerEvent::Type::Up, 1, {960, 600}});
    seconds(1.5);

    auto* pooler = world->findComponent<game::ObjectPooler>();
    ASSERT_NE(pooler, nullptr);
    auto flying = [&] {
        int n = 0;
        for (eng::Object* o : pooler->copies("CarrotMissle")) n += o->activeSelf() ? 1 : 0;
        return n;
    };
    // None is in the air beforehand, so the one carrot counted after the tap comes from that tap.
    ASSERT_EQ(flying(), 0);
    // The light power's button, bottom right, wherever the HUD puts it.
    const eng::Rect button = world->findByPath("UI/HUD/PowersHud/Power/Power Light")->get<eng::RectTransform>()->screenRect();
    touch({button.x + button.w / 2, button.y + button.h / 2});
    EXPECT_EQ(flying(), 1);
}

TEST_F(LibraryLevel, PauseMenuStopsGameTimeAndResumes) {
    load(1);
    // A path that leads nowhere fails the expectation and yields the point 0, 0, so the test goes
    // on without touching a null object.
    auto centreOf = [&](const char* path) {
        eng::Object* o = world->findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        // A control just switched on has not been laid out yet: ask for where it is now.
        const eng::Rect r = o ? o->get<eng::RectTransform>()->screenRect() : eng::Rect{};
        return eng::Vec2{r.x + r.w / 2, r.y + r.h / 2};
    };
    touch(centreOf("UI/Pause Interface/Pause Button"));
    EXPECT_FALSE(game::GameManager::GameIsPaused) << "the button waits 5 s of real time";
    // The first tap came at once and had to be ignored; 5.2 s more carries the second one past the
    // 5 s mark.
    seconds(5.2);
    touch(centreOf("UI/Pause Interface/Pause Button"));
    EXPECT_TRUE(game::GameManager::GameIsPaused);
    EXPECT_EQ(world->clock().timeScale, 0);
    EXPECT_TRUE(world->findByPath("UI/Pause Interface/Pause Menu")->activeSelf());
    touch(centreOf("UI/Pause Interface/Pause Menu/Resume"));
    EXPECT_FALSE(game::GameManager::GameIsPaused);
    EXPECT_EQ(world->clock().timeScale, 1);
    EXPECT_FALSE(world->findByPath("UI/Pause Interface/Pause Menu")->activeSelf());
}

TEST_F(LibraryLevel, EverySoundOfTheSceneHasItsRecording) {
    load(1);
    auto* audio = world->findComponent<game::AudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_FALSE(audio->sounds.empty());
    for (const game::Sound& s : audio->sounds) EXPECT_NE(s.clip, nullptr) << s.name;
}

TEST_F(LibraryLevel, StageBannerNamesTheStageAndGoesAfterFiveSeconds) {
    load(2);
    eng::Object* banner = world->findByPath("UI/Stage Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->get<eng::Text>()->text, "The Library - Stage 2");
    seconds(5.2);
    // Looked up again by path, since the banner object itself goes and the earlier pointer must
    // not be used.
    EXPECT_EQ(world->findByPath("UI/Stage Banner"), nullptr);
}

TEST_F(LibraryLevel, ARiftPassageRipplesThePictureAndTheBarsShowTheirPoints) {
    load(1);
    auto* cha = world->findComponent<game::character>();
    auto* ripple = world->find("Main Camera")->get<eng::RippleEffect>();
    ASSERT_TRUE(cha && ripple);
    EXPECT_EQ(textAt("UI/HUD/ManaBar/Light Mana/Quantity"), "30");
    EXPECT_EQ(textAt("UI/HUD/ManaBar/Dark Mana/Quantity"), "30");
    // The first ripple comes at the first rift (x = 70), as the character enters it.
    bool rippled = false;
    // The condition also stores its result, so rippled tells an early stop from 12 s running out.
    // Stopping at that very frame matters, because the character's x is compared with the rift's
    // right after.
    run(12, [&] { return rippled = ripple->getFloat("_Amount") > 20.0f; });
    ASSERT_TRUE(rippled) << "no rift passage rippled the picture";
    EXPECT_NEAR(cha->gameObject().position().x, 70, 3);
    seconds(1);
    EXPECT_LT(ripple->getFloat("_Amount"), 1.0f) << "the ripple dies away";
}
