// The clockwork griffin in the Steampunk Portal Room's boss stage, as the level builds it, with an
// immortal character so that a fight can be watched as long as a test needs.
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/griffin/boss_griffin.hpp"
#include "game/bosses/griffin/griffin_ball.hpp"
#include "game/bosses/griffin/griffin_ball_proyectiles.hpp"
#include "game/bosses/griffin/griffin_balls_movement.hpp"
#include "game/bosses/griffin/griffin_states.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/object_pooler.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/player/character.hpp"
#include "game/player/mana_handle.hpp"
#include "game/state/game_stats.hpp"
#include "support/game/game_world.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using game::BossGriffin;

namespace {

class GriffinFight : public testing_support::WholeGame {
protected:
    BossGriffin* griffin = nullptr;
    eng::Animator* anim = nullptr;
    game::EnemyHealth* health = nullptr;
    game::character* cha = nullptr;
    game::GriffinBallsMovement* balls = nullptr;

    void SetUp() override {
        WholeGame::SetUp();
        world->random().setSeed(5);
        openLevel(5, 3);
        griffin = world->findComponent<BossGriffin>();
        ASSERT_NE(griffin, nullptr);
        anim = griffin->anim.get();
        health = griffin->health.get();
        cha = world->findComponent<game::character>();
        ASSERT_NE(cha, nullptr);
        frames(90);  // it has come in, and its balls are out
        balls = world->findComponent<game::GriffinBallsMovement>();
        ASSERT_NE(balls, nullptr);
    }
    void keepAlive() { health->health = health->maxHealth; }
    // Frames with the griffin's health topped up, until `done` holds or the time is up.
    template <class Pred>
    bool fightUntil(Pred done, double limitSeconds) {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60); ++i) {
            if (done()) return true;
            keepAlive();
            frames(1);
        }
        return done();
    }
    bool playing(std::string_view sound) {
        auto* audio = world->findComponent<game::AudioManager>();
        for (const game::Sound& s : audio->sounds)
            if (s.name == sound) return s.source && s.source->isPlaying();
        return false;
    }
    // The character held at a place (it would otherwise fly and fall as the game moves it).
    void holdCharacterAt(eng::Vec3 at) {
        cha->gameObject().setPosition(at);
        cha->top = at.y <= 0;
    }
    eng::Object* field(bool mirrored) { return (mirrored ? griffin->silenceBot : griffin->silenceTop).get(); }
    // Where the upper field stands once it has closed in.
    eng::Vec3 inField() const { return {griffin->container->position().x - 8.6f, 3.4f, 0}; }
    // Holds the character there until that game time (a hit slows the game down for a moment).
    void holdInFieldUntil(double gameTime) {
        while (world->clock().time() < gameTime) {
            holdCharacterAt(inField());
            keepAlive();
            frames(1);
        }
    }
};

}  // namespace

TEST_F(GriffinFight, ItStandsOnTheCharactersSideWithItsFullHealthAndItsBallsOut) {
    EXPECT_FLOAT_EQ(health->maxHealth, 800);
    EXPECT_TRUE(health->isBoss);
    EXPECT_TRUE(griffin->spawned);
    EXPECT_TRUE(griffin->GriffinBalls->activeSelf());
    EXPECT_FLOAT_EQ(griffin->gameObject().position().y, BossGriffin::kUpperHeight);
    for (eng::Object* f : {field(false), field(true)}) {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->name, "Silence");
        EXPECT_EQ(f->parent(), griffin->container.get());
        EXPECT_FALSE(f->activeSelf());
    }
}

TEST_F(GriffinFight, EachMoveCostsItsOwnHealth) {
    struct Case {
        const char* move;
        std::function<void(BossGriffin&)> events;
        float wear;
    };
    const Case cases[] = {{"laser", [](BossGriffin& g) { g.RayAttack(); }, 10},
                          {"fan", [](BossGriffin& g) { g.ShootOne(); g.ShootTwo(); g.ShootThree(); }, 15},
                          {"silence", [](BossGriffin& g) { g.Silence(); }, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        keepAlive();
        c.events(*griffin);
        EXPECT_FLOAT_EQ(health->maxHealth - health->health, c.wear);
        griffin->DeactivateSilence();
    }
}

TEST_F(GriffinFight, TheFanLeavesFromThreePlacesAtThreeTurns) {
    struct Case {
        std::function<void(BossGriffin&)> event;
        float dx, dy, degrees;
    };
    const Case cases[] = {{[](BossGriffin& g) { g.ShootOne(); }, -1.87f, -0.55f, 12.46f},
                          {[](BossGriffin& g) { g.ShootTwo(); }, -2.16f, 0.06f, 0},
                          {[](BossGriffin& g) { g.ShootThree(); }, -2.21f, 1.2f, -13.678f}};
    game::ObjectPooler* pool = game::ObjectPooler::Instance.get();
    ASSERT_NE(pool, nullptr);
    for (const Case& c : cases) {
        const eng::Vec3 at = griffin->gameObject().position();
        c.event(*griffin);
        eng::Object* newest = nullptr;
        for (eng::Object* copy : pool->copies("EnergyBalls"))
            if (copy->activeSelf()) newest = copy;
        ASSERT_NE(newest, nullptr);
        EXPECT_NEAR(newest->position().x, at.x + c.dx, 1e-4f);
        EXPECT_NEAR(newest->position().y, at.y + c.dy, 1e-4f);
        const float turn = newest->eulerAngles().z;
        EXPECT_NEAR(std::remainder(turn - c.degrees, 360.0f), 0, 1e-3f);
        // The shot inside flies along the container's turn.
        EXPECT_NEAR(std::remainder(newest->child(0)->eulerAngles().z - c.degrees, 360.0f), 0, 1e-3f);
    }
}

TEST(GriffinIdle, ADrawOf67To100WhileAFieldIsUpIsDrawnAgain) {
    struct Case {
        int draw;
        bool fieldUp;
        std::string_view trigger;
    };
    const Case cases[] = {{1, false, "RayAttack"},   {33, true, "RayAttack"},   {34, false, "HandAttack"},
                          {66, true, "HandAttack"},  {67, false, "Silence"},    {100, false, "Silence"},
                          {67, true, ""},            {100, true, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(game::GriffinIdle::attackFor(c.draw, c.fieldUp), c.trigger) << c.draw << (c.fieldUp ? " field up" : "");
}

TEST_F(GriffinFight, WhileAFieldIsUpItKeepsAttackingButNeverRaisesASecond) {
    griffin->silence = true;  // a field up for as long as the test watches
    int rays = 0, fans = 0, silences = 0;
    std::string last;
    fightUntil([&] {
        const std::string now(anim->currentStateName());
        if (now != last) {
            rays += now == "Ray";
            fans += now == "Hand";
            silences += now == "Silence";
            last = now;
        }
        return false;
    }, 40);
    EXPECT_EQ(silences, 0);
    EXPECT_GT(rays, 3);
    EXPECT_GT(fans, 3);
}

TEST_F(GriffinFight, InsideAFieldTheCharacterCannotCastUntilItGoesTenSecondsLater) {
    holdCharacterAt(inField());
    griffin->Silence();
    const double raised = world->clock().time();
    frames(1);
    EXPECT_TRUE(playing("ClockworkGrififnSilence"));
    holdInFieldUntil(raised + 2);  // it has slid in and stands
    EXPECT_TRUE(field(false)->activeSelf());
    EXPECT_TRUE(cha->silenced);
    const float mana = cha->mana->CurrentDarkMana;
    cha->LightPower();
    frames(1);
    EXPECT_FLOAT_EQ(cha->mana->CurrentDarkMana, mana);  // nothing cast, nothing paid
    holdInFieldUntil(raised + 9.9);
    EXPECT_TRUE(cha->silenced);
    holdInFieldUntil(raised + 10.05);
    EXPECT_FALSE(field(false)->activeSelf());
    EXPECT_FALSE(griffin->silence);
    EXPECT_FALSE(cha->silenced);
    EXPECT_TRUE(playing("ClockworkGrififnSilenceOff"));
}

TEST_F(GriffinFight, ItsDeathTakesTheFieldAwayAndTheCharacterInsideMayCastAgain) {
    holdCharacterAt(inField());
    griffin->Silence();
    holdInFieldUntil(world->clock().time() + 2);
    ASSERT_TRUE(cha->silenced);
    // Alive, its leave clip's last call leaves it be.
    griffin->Death();
    frames(1);
    ASSERT_NE(world->findComponent<BossGriffin>(), nullptr);
    eng::Ref<eng::Object> container = griffin->container;
    health->health = 0;
    for (int i = 0; i < 4 * 60 && container; ++i) {
        holdCharacterAt({-30, 3.4f, 0});
        frames(1);
    }
    EXPECT_FALSE(container);  // gone, with both fields
    EXPECT_TRUE(state().bossDead);
    EXPECT_FALSE(cha->silenced);
}

TEST(GriffinBalls, WithinAUnitOfItsStationABallSlowsButNeverBelowHalfItsSpeed) {
    struct Case {
        float distance;
        float step;  // at speed 5, in one 1/60 s frame
    };
    const Case cases[] = {{4, 5.0f / 60}, {1, 5.0f / 60}, {0.8f, 0.8f * 5 / 60}, {0.5f, 0.5f * 5 / 60},
                          {0.3f, 0.5f * 5 / 60}, {0.02f, 0.02f}};
    for (const Case& c : cases) {
        const eng::Vec3 next = game::GriffinBallsMovement::stepToward({0, 0, 0}, {c.distance, 0, 0}, 5, 1.0f / 60);
        EXPECT_NEAR(next.x, c.step, 1e-5f) << c.distance;
    }
}

TEST_F(GriffinFight, ABallNeverGoesToAStationEitherBallLastStoodOnAndAfterAWorldChangeGoesToTheOtherFour) {
    balls->ballSpeed = 5;  // the rule holds at any speed; quick balls draw often in a short fight
    holdCharacterAt({cha->gameObject().position().x, 3, 0});
    ASSERT_TRUE(fightUntil([&] { return balls->firstPositionReached; }, 10));
    int draws = 0, sharedGoals = 0, wrongSide = 0, repeats = 0;
    bool was1 = balls->ball1PositionSelected, was2 = balls->ball2PositionSelected;
    int last1 = balls->ball1Position, last2 = balls->ball2Position;
    auto watch = [&](bool mirrored) {
        return [&, mirrored] {
            for (int b = 1; b <= 2; ++b) {
                const bool selected = b == 1 ? balls->ball1PositionSelected : balls->ball2PositionSelected;
                bool& was = b == 1 ? was1 : was2;
                if (selected && !was) {
                    const int goal = b == 1 ? balls->goToPositionBall1 : balls->goToPositionBall2;
                    ++draws;
                    repeats += goal == last1 || goal == last2;
                    wrongSide += mirrored ? goal < 4 : goal >= 4;
                    sharedGoals += balls->goToPositionBall1 == balls->goToPositionBall2;
                }
                was = selected;
            }
            last1 = balls->ball1Position;
            last2 = balls->ball2Position;
            return false;
        };
    };
    auto inNormalWorld = watch(false);
    fightUntil([&] {
        holdCharacterAt({cha->gameObject().position().x, 3, 0});
        return inNormalWorld();
    }, 40);
    const int normalDraws = draws;
    EXPECT_GT(normalDraws, 8);
    // The character goes to the mirrored world: the next stations are the lower four.
    auto inMirroredWorld = watch(true);
    fightUntil([&] {
        holdCharacterAt({cha->gameObject().position().x, -3, 0});
        return inMirroredWorld();
    }, 40);
    EXPECT_GT(draws - normalDraws, 8);
    EXPECT_EQ(repeats, 0);
    EXPECT_LE(wrongSide, 2);  // only the two draws made before the change was seen
    EXPECT_GT(sharedGoals, 0);  // the other ball's goal stays open
}

TEST_F(GriffinFight, ATurretShotTakenOverInFlightIsGoneThreeSecondsAfterItsLatestHandOut) {
    game::ObjectPooler* pool = game::ObjectPooler::Instance.get();
    ASSERT_NE(pool, nullptr);
    eng::Object* container = pool->SpawnFromPool("GriffinBallsProyectiles", {0, 3, 0}, {}, true);
    ASSERT_NE(container, nullptr);
    auto* shot = container->getInChildren<game::GriffinBallProyectiles>();
    ASSERT_NE(shot, nullptr);
    fightUntil([] { return false; }, 2);
    // Taken over while still out, as the pool does when every copy is out: a new hand-out of the same copy.
    container->setPosition({0, 3, 0});
    shot->OnObjectSpawn();
    const double thrown = world->clock().time();
    fightUntil([] { return false; }, 1.5);
    EXPECT_TRUE(container->activeSelf());  // the first throw's end left it alone
    EXPECT_TRUE(fightUntil([&] { return !container->activeSelf(); }, 2));
    EXPECT_NEAR(world->clock().time() - thrown, 3.0, 0.05);
}

TEST_F(GriffinFight, AShotFromABallFacingAwayFromTheCharacterFliesAtIt) {
    game::GriffinBall* ball = balls->ball1Cs.get();
    ASSERT_NE(ball, nullptr);
    holdCharacterAt({griffin->container->position().x - 9, 2, 0});
    const eng::Vec3 chaAt = cha->gameObject().position();
    ball->LookAtCharacter(chaAt.xy());
    ball->Attack(1);
    game::ObjectPooler* pool = game::ObjectPooler::Instance.get();
    eng::Object* shot = nullptr;
    for (eng::Object* c : pool->copies("GriffinBallsProyectiles"))
        if (c->activeSelf()) shot = c->child(0);
    ASSERT_NE(shot, nullptr);
    // It flies in the frame of the fight, which rides with the camera.
    const eng::Object& fight = *shot->parent()->parent();
    const eng::Vec3 from = shot->position(), fightFrom = fight.position();
    EXPECT_LT(shot->get<game::GriffinBallProyectiles>()->speed, 0);
    frames(6);
    const eng::Vec3 moved = (shot->position() - from) - (fight.position() - fightFrom);
    const eng::Vec3 toCha = chaAt - from;
    const float cosine = (moved.x * toCha.x + moved.y * toCha.y) / (moved.length() * toCha.length());
    EXPECT_GT(cosine, 0.99f);
}
