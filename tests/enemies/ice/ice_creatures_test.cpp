// The Frozen Room's creatures from their authored templates: the bat's dives and death, the golem's
// boulders breaking as it weakens and its removal, and a snake warning's two seconds.

#include "enemies/ice/ice_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/ice/ice_bat.hpp"
#include "game/enemies/ice/ice_golem.hpp"
#include "game/enemies/ice/ice_golem_boulder.hpp"
#include "game/enemies/ice/snake.hpp"
#include "game/enemies/ice/snake_warning.hpp"
#include "game/spawning/enemy_spawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using icetest::IceFixture;

namespace {

class IceCreatures : public IceFixture {
protected:
    // The fixture's Heal template tags its copies "Heart", so this counts the heals that have been
    // dropped.
    size_t hearts() { return activeWithTag("Heart"); }
    eng::Animator* animOf(eng::Object& o) { return o.getInChildren<eng::Animator>(true); }

    // A bat from "Prefabs/IceBat" whose root stands at `where`, under a group object of its own.
    game::IceBat& bat(eng::Vec3 where, eng::Object*& group) {
        // The group is made per bat so that a test can check that the bat's death takes its own
        // root and nothing above it.
        group = &world->create("Group");
        eng::Object* root = world->instantiate("Prefabs/IceBat", where, {}, group);
        EXPECT_NE(root, nullptr);
        // One frame passes before the component is looked up, so callers get a bat that has
        // already been through a frame.
        frames(1);
        return *root->getInChildren<game::IceBat>(true);
    }
    game::IceGolem& golem(eng::Vec3 where) {
        eng::Object& root = spawn("IceGolem", where);
        return *root.getInChildren<game::IceGolem>(true);
    }
    // Frames until the golem has shown itself and its boulders.
    void untilPresent(game::IceGolem& g) { ASSERT_TRUE(runUntil([&] { return g.spawned; }, 3)); }
};

}  // namespace

TEST_F(IceCreatures, ABatNeverHitDiesOnItsThirdDiveWithoutAHealOrAKill) {
    eng::Object* group = nullptr;
    game::IceBat& b = bat({6, 3, 0}, group);
    auto* health = b.health.get();
    ASSERT_NE(health, nullptr);
    EXPECT_FLOAT_EQ(health->maxHealth, 9);
    // The reference turns false once the root is destroyed, which is how the tests here notice a
    // creature's removal.
    eng::Ref<eng::Object> root = b.gameObject().parent();
    std::vector<float> afterDives;
    float last = 9;
    float nearest = 100;
    ASSERT_TRUE(runUntil(
        [&] {
            // This has to come first: the health and the bat sit under the root, so neither
            // pointer may be read once the root is gone.
            if (!root) return true;
            // Each drop is recorded once, because the pushed value also becomes the new mark: from
            // 9, a reading of 6 is stored, and later frames at 6 are no longer below it.
            if (health->health < last) afterDives.push_back(last = health->health);
            nearest = std::min(nearest, (b.gameObject().position() - player->position()).length());
            return false;
        },
        20));
    // The whole list is compared, so a dive that cost more than 3, or took its toll in two steps,
    // would fail as well.
    EXPECT_EQ(afterDives, (std::vector<float>{6, 3, 0}));
    EXPECT_LT(nearest, 1e-3f);  // each dive ends on the character standing still
    EXPECT_EQ(hearts(), 0u);
    EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
    EXPECT_NE(group, nullptr);
    EXPECT_TRUE(eng::Ref<eng::Object>(group));  // only the bat's own root went
}

struct DiveCase {
    const char* name;
    bool chaTop;
    eng::Vec3 cha;
    bool level;  // dives at its own height toward the character's x
};

TEST_F(IceCreatures, ABatDivesAtTheCharacterInItsWorldAndAlongItsOwnHeightTowardOneInTheOther) {
    // Both cases put the character 11 units to the left of a bat perched at height 3. In the first
    // the dive must come down to 1.5; in the second it must stay at 3 although the character
    // stands at -2.5.
    for (const DiveCase& c : {DiveCase{"same world", false, {-5, 1.5f, 0}, false},
                              DiveCase{"other world", true, {-5, -2.5f, 0}, true}}) {
        SCOPED_TRACE(c.name);
        standCharacter(c.cha, c.chaTop);
        eng::Object* group = nullptr;
        game::IceBat& b = bat({6, 3, 0}, group);
        ASSERT_TRUE(runUntil([&] { return b.attack; }, 6));
        // The perch height is read as the dive begins and is the reference for the level flight
        // below.
        const float perchY = b.StartPos->position().y;
        eng::Vec3 end{};
        int framesAtEnd = 0;
        float lowest = 100, highest = -100;
        ASSERT_TRUE(runUntil(
            [&] {
                const eng::Vec3 p = b.gameObject().position();
                lowest = std::min(lowest, p.y);
                highest = std::max(highest, p.y);
                // The travelled fraction is compared exactly, so only frames in which the dive has
                // fully arrived are counted, and `end` is taken from the last of them.
                if (b.lerpPct == 1) {
                    end = p;
                    ++framesAtEnd;
                }
                return b.GoBack;
            },
            3));
        EXPECT_EQ(framesAtEnd, 2);  // it got there, and hung there for one more frame
        EXPECT_NEAR(end.x, c.cha.x, 1e-3);
        // Lowest and highest are taken over every checked frame of the dive, so both lying on the
        // perch height means the bat neither dipped nor rose on the way.
        if (c.level) {
            EXPECT_NEAR(lowest, perchY, 1e-3);
            EXPECT_NEAR(highest, perchY, 1e-3);
        } else {
            EXPECT_NEAR(end.y, c.cha.y, 1e-3);
        }
        // The next countdown runs on the way back, and the return ends before it runs out.
        const float countdown = b.attackTime;
        // Reaching the perch while `attack` is still false shows that the return fits inside the
        // countdown; a shorter countdown would start the next dive from somewhere along the way.
        ASSERT_TRUE(runUntil([&] { return !b.GoBack; }, 2));
        EXPECT_LT(b.attackTime, countdown);
        EXPECT_FALSE(b.attack);
        EXPECT_NEAR((b.gameObject().position() - b.StartPos->position()).length(), 0, 1e-3);
        // Destroying the group takes the bat with it, so the next case runs with a single bat.
        world->destroy(*group);
        frames(1);
    }
}

TEST_F(IceCreatures, ABatKilledWithinItsHitWindowCrumblesAndLeavesAHealAfterSevenTenths) {
    eng::Object* group = nullptr;
    game::IceBat& b = bat({6, 3, 0}, group);
    ASSERT_TRUE(runUntil([&] { return b.spawned; }, 4));
    eng::Ref<eng::Object> root = b.gameObject().parent();
    // The place is noted before the blow because the bat is about to be removed and the heal has
    // to be compared with it.
    const eng::Vec3 at = b.gameObject().position();
    // Nine is the bat's full health, so a single strike kills it; unlike the death by diving, this
    // one counts as a kill and leaves a heal.
    b.health->Strike(9);
    frames(1);
    const double died = now();
    EXPECT_TRUE(animOf(b.gameObject())->isInState("Die"));
    EXPECT_TRUE(playing("IceBatCrumble"));
    EXPECT_FLOAT_EQ(stats->monstersKilled, 1);
    ASSERT_TRUE(runUntil([&] { return hearts() > 0; }, 2));
    EXPECT_NEAR(now() - died, 0.7, 0.03);
    const auto heals = world->findAllWithTag("Heart");
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_NEAR((heals[0]->position() - at).length(), 0, 0.5f);  // where it was, wherever its dive took it
    // The root may outlast the heal's appearance by one frame, but no longer.
    frames(1);
    EXPECT_FALSE(root);
    EXPECT_TRUE(eng::Ref<eng::Object>(group));
}

TEST_F(IceCreatures, AGolemLosesItsBouldersAtTwoThirdsAtOneThirdAndAtItsDeath) {
    game::IceGolem& g = golem({6, 3, 0});
    EXPECT_FLOAT_EQ(g.health->maxHealth, 60);
    untilPresent(g);
    for (auto* b : {&g.Boulder1, &g.Boulder2, &g.Boulder3}) EXPECT_TRUE((*b)->spawnboulder);
    // Of 60 health, two thirds is 40 and one third is 20. The step to 21 sits just above the
    // second limit and must change nothing, while 20 itself already counts as reached. The third
    // boulder breaks before the second.
    struct Step {
        float health;
        bool one, two, three;  // ordered to break
    };
    // From 60 to 35 at once: the first breaks, the others stay; 20 is a third; then its death.
    for (const Step& s : {Step{35, true, false, false}, Step{21, true, false, false}, Step{20, true, false, true},
                          Step{0, true, true, true}}) {
        SCOPED_TRACE(s.health);
        // The value is written directly instead of struck off, so each step lands exactly on the
        // number under test.
        g.health->health = s.health;
        frames(1);
        // A boulder that has finished breaking is destroyed and its reference turns false, so a
        // missing boulder counts as broken too.
        auto broken = [](const eng::Ref<game::IceGolemBoulder>& b) { return !b || b->BreakBoulder; };
        EXPECT_EQ(broken(g.Boulder1), s.one);
        EXPECT_EQ(broken(g.Boulder2), s.two);
        EXPECT_EQ(broken(g.Boulder3), s.three);
    }
}

TEST_F(IceCreatures, ABoulderToldToBreakInMidThrowFinishesItThenBreaksAndIsGoneASecondLater) {
    game::IceGolem& g = golem({6, 3, 0});
    untilPresent(g);
    eng::Ref<game::IceGolemBoulder> boulder = g.Boulder1;
    // Waiting for a fifth of the way makes sure the order to break arrives during the flight and
    // not before it.
    ASSERT_TRUE(runUntil([&] { return boulder->attack && boulder->lerpPct > 0.2f; }, 5));
    boulder->BreakBoulder = true;
    eng::Animator* anim = animOf(boulder->gameObject());
    bool reachedTarget = false;
    ASSERT_TRUE(runUntil(
        [&] {
            // Once set, the flag stays set, so arriving at any frame before the break state is
            // enough.
            reachedTarget = reachedTarget || boulder->lerpPct == 1;
            return anim->isInState("Break");
        },
        2));
    EXPECT_TRUE(reachedTarget);
    const double broke = now();
    // The stone is followed through a reference of its own, since `boulder` and `anim` go away
    // with it.
    eng::Ref<eng::Object> stone = &boulder->gameObject();
    ASSERT_TRUE(runUntil([&] { return !stone; }, 2));
    EXPECT_NEAR(now() - broke, 1, 0.04);
}

TEST_F(IceCreatures, AGolemThrowsNothingWhileABoulderIsStillComingBack) {
    game::IceGolem& g = golem({6, 3, 0});
    untilPresent(g);
    g.attackTime = 100;  // the test calls the throws
    // One returning boulder is enough to hold back all three, the two that are ready included.
    g.Boulder2->GoBack = true;
    g.ThrowBoulders();
    for (auto* b : {&g.Boulder1, &g.Boulder2, &g.Boulder3}) EXPECT_FALSE((*b)->attack);
    EXPECT_FALSE(playing("IceGolemAttack"));
    g.Boulder2->GoBack = false;
    g.ThrowBoulders();
    for (auto* b : {&g.Boulder1, &g.Boulder2, &g.Boulder3}) EXPECT_TRUE((*b)->attack);
    EXPECT_TRUE(playing("IceGolemAttack"));
}

// A golem above the line is taken off the upper spawner's count and one below it off the lower
// one's; at height 0 neither count changes, yet the removal and the heal must still happen.
struct RemovalCase {
    float y;
    float upAfter, downAfter;  // each spawner's count starts at 5
};

TEST_F(IceCreatures, AGolemIsRemovedWithItsBouldersAndDropsItsHealEvenOnTheLineWhereNoSpawnerIsFound) {
    for (const RemovalCase& c : {RemovalCase{3, 4, 5}, RemovalCase{-3, 5, 4}, RemovalCase{0, 5, 5}}) {
        SCOPED_TRACE(c.y);
        world->beginBuild();
        auto& up = world->create("Enemy Spawner (Up)").add<game::EnemySpawner>();
        auto& down = world->create("Enemy Spawner (Down)").add<game::EnemySpawner>();
        world->endBuild();
        frames(1);
        // The counts are set after the spawners' first frame, so the comparison starts from
        // exactly 5 whatever that frame did.
        up.enemyCount = down.enemyCount = 5;
        game::IceGolem& g = golem({6, c.y, 0});
        untilPresent(g);
        eng::Ref<eng::Object> root = g.gameObject().parent();
        // A strike of 100 is more than the golem's 60 health, so it dies in one blow.
        g.health->Strike(100);
        ASSERT_TRUE(runUntil([&] { return !root; }, 3));
        EXPECT_FLOAT_EQ(up.enemyCount, c.upAfter);
        EXPECT_FLOAT_EQ(down.enemyCount, c.downAfter);
        EXPECT_EQ(hearts(), 1u);
        // The heals are pooled copies, so they are switched off and not destroyed; the next case
        // then counts from zero.
        for (eng::Object* h : world->findAllWithTag("Heart")) h->setActive(false);
        // Both spawners go before the next case makes its own pair under the same names; otherwise
        // a golem could be counted against an old one.
        world->destroy(up.gameObject());
        world->destroy(down.gameObject());
        frames(1);
    }
}

TEST_F(IceCreatures, AWarningFlashesTenTimesOverTwoSecondsThenLetsOutASnakeThirtyAheadThatRunsThreeSeconds) {
    eng::Object* sign = pooler->SpawnFromPool("SnakeWarning", {10, 2, 0}, {});
    ASSERT_NE(sign, nullptr);
    auto* warning = sign->get<game::SnakeWarning>();
    ASSERT_TRUE(warning->mySpriteRenderer && warning->ArrowSpriteRenderer);
    // Dim for the first tenth of a second: the sign white, the arrow tinted.
    frames(2);
    EXPECT_FLOAT_EQ(warning->mySpriteRenderer->color.a, 0.4f);
    EXPECT_EQ(warning->ArrowSpriteRenderer->color, (eng::Color{0.5f, 1, 1, 0.4f}));
    // Ten flashes in two seconds is one every 0.2 seconds. The window leaves out the two frames
    // already run and stops 0.02 seconds early, so the sign must still be up and no snake out when
    // it closes.
    const int sounded = playsDuring("SnakeWarning", 2.0 - 2 * enemytest::kFrame - 0.02);
    EXPECT_EQ(sounded, 10);
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_EQ(out("Snake"), 0u);
    // Three frames are enough to cross the 0.02 seconds left open above.
    frames(3);
    EXPECT_FALSE(sign->activeSelf());
    eng::Object* snake = outCopy("Snake");
    ASSERT_NE(snake, nullptr);
    EXPECT_TRUE(playing("SnakeHiss"));
    // The speed is read from the snake itself, so the distances below follow whatever its template
    // sets; the tolerance uses the absolute value because the speed may be negative.
    const float speed = snake->get<game::Snake>()->speed;
    const eng::Vec3 start = snake->position();
    EXPECT_NEAR(start.y, 2, 1e-4);
    EXPECT_NEAR(start.x, 40 + speed * 2 * enemytest::kFrame, 0.6);  // 30 ahead, and a frame or two of running
    ASSERT_TRUE(runUntil([&] { return !snake->activeSelf(); }, 4));
    // Three seconds of running are expected, give or take the distance covered in 0.05 seconds.
    EXPECT_NEAR(snake->position().x - start.x, speed * 3, std::abs(speed) * 0.05);
}
