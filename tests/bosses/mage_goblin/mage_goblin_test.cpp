/*
 * Plays the mage goblin's fight frame by frame and checks it through the mage's own fields:
 * summoning two trolls, throwing fire balls, paying health for each attack, and dying. spawnMage
 * fills root, mage and health, and the other helpers read those pointers, so it has to run before
 * them. Attacks are forced by writing attackTime and attack instead of waiting out the countdown,
 * and results are awaited with a limit in seconds. Trolls and balls come from the fixture's
 * pooler, so tests that spawn one mage after another switch the copies off by hand in between.
 */
#include "content/levels/dungeon/mage_goblin_templates.hpp"
#include "enemies/goblins/goblin_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/mage_goblin/mage_goblin.hpp"
#include "game/bosses/wyrm/wyrm_fire_ball.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/enemies/goblins/troll_goblin.hpp"
#include "game/player/character.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using game::MageGoblin;
using game::trollGoblin;

namespace {

// The mage goblin's fight: the real "Prefabs/MageGoblin" under a boss container, its pools filled
// first, a character (standing where a test puts it) tagged "Player".
class MageFight : public goblintest::GoblinFixture {
protected:
    game::character* cha = nullptr;
    eng::Object* root = nullptr;
    MageGoblin* mage = nullptr;
    game::EnemyHealth* health = nullptr;

    void SetUp() override {
        GoblinFixture::SetUp();
        // The fixture's own player is replaced by an object that carries game::character, and both
        // player and cha must point at the new one.
        world->destroy(*player);
        player = &world->create("Character");
        player->tag = "Player";
        player->setPosition({-5, 2, 0});
        cha = &player->add<game::character>();
        cha->setEnabled(false);
        stats->LevelCount = 3;
        frames(1);
    }

    // root is the handle for the container height, while the mage component sits on a separate
    // body that hangs at its own height. It returns void because ASSERT macros return from the
    // function they stand in.
    void spawnMage() {
        eng::Object& container = world->create("Boss Container");
        root = world->instantiate("Prefabs/MageGoblin", {}, {}, &container);
        ASSERT_NE(root, nullptr);
        mage = root->getInChildren<MageGoblin>(true);
        ASSERT_NE(mage, nullptr);
        health = mage->health.get();
        frames(1);
    }
    // The next attack is a summoning, now.
    void summonNow() {
        // invoke picks the summoning over the fire ball, a zero attackTime ends the countdown, and
        // clearing attack removes the mark of an attack still under way. Nothing happens until
        // frames run.
        mage->invoke = true;
        mage->attackTime = 0;
        mage->attack = false;
    }
    // The references are tested before Alive is read, since they can be empty, for instance before
    // the mage has taken its trolls.
    bool bothAlive() const { return mage->troll1Cs && mage->troll1Cs->Alive && mage->troll2Cs && mage->troll2Cs->Alive; }
    // 1000 is far above a troll's full health of 100. Alive drops only some time after the hit,
    // hence the wait.
    void fell(trollGoblin& troll) {
        troll.health->TakeDamage(1000);
        ASSERT_TRUE(runUntil([&] { return !troll.Alive; }, 3));
    }
    float mageX() const { return mage->gameObject().position().x; }
};

// isfinite is false for infinities as well as NaN, so one bad component fails the check.
bool finite(eng::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

TEST_F(MageFight, TakesBothTrollsFromThePoolAtItsStartAndKeepsThemDownUntilItsFirstSummoning) {
    spawnMage();
    ASSERT_TRUE(mage->troll1Object && mage->troll2Object);
    EXPECT_EQ(mage->troll1Cs->TrollId, 1);
    EXPECT_EQ(mage->troll2Cs->TrollId, 2);
    EXPECT_FALSE(mage->troll1Object->activeSelf());
    EXPECT_FALSE(mage->troll2Object->activeSelf());
    EXPECT_FALSE(playing("Troll_Spawn"));
    EXPECT_FLOAT_EQ(health->maxHealth, content::dungeon::kMageFullHealth);  // his template's myHealth
    EXPECT_FALSE(stats->bossDead);
    // The draw lies between 8 and 15, and spawnMage has already run a frame, so the lower bound
    // gives a little.
    EXPECT_GE(mage->invokeTime, 8 - 0.1f);
    EXPECT_LE(mage->invokeTime, 15);
    EXPECT_EQ(mage->troll2Object->localScale(), (eng::Vec3{1, -1, 0}));
}

TEST_F(MageFight, HeHangsTowardTheLineInEitherWorldTurnedOverBelowIt) {
    spawnMage();
    struct Case {
        float containerHeight;
        float bodyHeight;
        bool turnedOver;
    };
    // The line is at y = 0. Above it the body hangs dropTowardLine below the container, and under
    // it the same distance above, so the sign of the drop changes with the world. The table reads
    // the mage, so it is built after spawnMage.
    for (const Case& c : {Case{4.95f, 4.95f - mage->dropTowardLine, false}, Case{-4.95f, -4.95f + mage->dropTowardLine, true}}) {
        SCOPED_TRACE(c.containerHeight);
        root->setPosition({root->position().x, c.containerHeight, 0});
        frames(1);
        EXPECT_EQ(mage->bossTop, c.turnedOver);
        EXPECT_NEAR(mage->gameObject().position().y, c.bodyHeight, 1e-4);
        EXPECT_EQ(mage->bodyRenderer->flipY, c.turnedOver);
    }
    // With a drop of zero both cases would still pass, without showing any hanging toward the
    // line.
    EXPECT_GT(mage->dropTowardLine, 0);
}

TEST_F(MageFight, ASummoningBringsBothTrollsOneInEachWorldTheSecondUpsideDownAndNothingOfItNaN) {
    spawnMage();
    summonNow();
    ASSERT_TRUE(runUntil([&] { return bothAlive(); }, 2));
    const float x = mageX();
    eng::Object& up = *mage->troll1Object;
    eng::Object& down = *mage->troll2Object;
    // Each rides along with the camera from the frame it came in.
    EXPECT_NEAR(up.position().x, x - 6.2f, 0.2f);
    EXPECT_NEAR(up.position().y, 4.31f, 1e-4);
    EXPECT_NEAR(down.position().x, x - 6.2f, 0.2f);
    EXPECT_NEAR(down.position().y, -4, 1e-4);
    EXPECT_LT(down.lossyScale().y, 0);
    seconds(2);
    // The second troll's scale has 0 in z. A division by that axis would give NaN or infinity and
    // could spread to the children, so they are checked too.
    for (eng::Object* o : {&down, &mage->troll2Cs->gameObject()}) {
        EXPECT_TRUE(finite(o->position()));
        EXPECT_TRUE(finite(o->eulerAngles()));
        EXPECT_TRUE(finite(o->lossyScale()));
        for (eng::Object* c : o->children()) EXPECT_TRUE(finite(c->position())) << c->name;
    }
}

TEST_F(MageFight, WhileOneTrollStillFightsTheSummoningCountdownStandsStill) {
    spawnMage();
    summonNow();
    ASSERT_TRUE(runUntil([&] { return bothAlive(); }, 2));
    seconds(0.5);
    // The value is kept while both trolls fight. It must be unchanged after the first has fallen
    // and another second has passed, which shows that one living troll is enough to hold the
    // countdown.
    const float drawn = mage->invokeTime;
    fell(*mage->troll1Cs);
    ASSERT_TRUE(mage->troll2Cs->Alive);
    seconds(1);
    EXPECT_FLOAT_EQ(mage->invokeTime, drawn);
    fell(*mage->troll2Cs);
    const float whenBothDown = mage->invokeTime;
    seconds(1);
    // With both down, one second of play takes one second off the countdown, with 0.02 of room for
    // the frame steps.
    EXPECT_NEAR(mage->invokeTime, whenBothDown - 1, 0.02);
}

TEST_F(MageFight, ALaterSummoningBringsBackOnlyTheFallenTrollAtItsPlace) {
    spawnMage();
    summonNow();
    ASSERT_TRUE(runUntil([&] { return bothAlive(); }, 2));
    seconds(0.5);
    fell(*mage->troll1Cs);
    trollGoblin& standing = *mage->troll2Cs;
    // 55 is a marker: a troll that was called again would be back at 100, as the first one is
    // below.
    standing.health->health = 55;
    const eng::Vec3 standingAt = mage->troll2Object->position();
    summonNow();
    ASSERT_TRUE(runUntil([&] { return mage->troll1Cs->Alive; }, 2));
    EXPECT_NEAR(mage->troll1Object->position().x, mageX() - 6.2f, 0.2f);
    EXPECT_NEAR(mage->troll1Object->position().y, 4.31f, 1e-4);
    EXPECT_FLOAT_EQ(mage->troll1Cs->health->health, 100);
    EXPECT_FLOAT_EQ(standing.health->health, 55);  // not called again: no refill
    EXPECT_GT(mage->troll2Object->position().x, standingAt.x);  // still where it went on
    EXPECT_NEAR(mage->troll2Object->position().y, -4, 1e-4);
}

namespace {

// One attack and its price; summon goes straight into the mage's invoke.
struct WearCase {
    bool summon;
    float cost;
};

}  // namespace

TEST_F(MageFight, EachSummoningCostsTheMageTenAndEachFireBallFive) {
    for (const WearCase& c : {WearCase{false, 5}, WearCase{true, 10}}) {
        SCOPED_TRACE(c.summon ? "summoning" : "fire ball");
        spawnMage();
        seconds(1);  // settled in after coming in
        const float before = health->health;
        mage->invoke = c.summon;
        mage->attackTime = 0;
        mage->attack = false;
        // Long enough for the forced attack and too short for a second one, so the exact
        // difference of 5 or 10 is the price of a single attack.
        seconds(1.5);
        EXPECT_FLOAT_EQ(health->health, before - c.cost);
        EXPECT_EQ(out("GoblinFireBall"), c.summon ? 0u : 1u);
        // spawnMage makes a new container each time, so the whole container goes, not only root.
        world->destroy(*root->parent());
        // The first case leaves a ball in flight. Unless it is switched off, the summoning case
        // would count 1 where it expects 0.
        for (eng::Object* o : pooler->copies("GoblinFireBall")) o->setActive(false);
        for (eng::Object* o : pooler->copies("TrollGoblin")) o->setActive(false);
        frames(1);
    }
}

namespace {

// earliest and latest are seconds from the choice to the next attack.
struct AfterSummonCase {
    const char* name;
    float cutCountdownTo;  // < 0: as drawn
    double earliest, latest;
};

}  // namespace

TEST_F(MageFight, AfterChoosingToSummonItAttacksAgainOnlyOnceTheSummoningIsDoneAndItsCountdownHasRun) {
    // The drawn countdown gives 3 to 5 s. Cut to 0.1 s, it still gives no attack before 0.5 s,
    // because the summoning itself has to finish first.
    const AfterSummonCase cases[] = {{"countdown as drawn", -1, 3, 5}, {"countdown cut short", 0.1f, 0.5, 0.55}};
    for (const AfterSummonCase& c : cases) {
        SCOPED_TRACE(c.name);
        spawnMage();
        seconds(1);
        eng::Animator* anim = mage->anim.get();
        summonNow();
        frames(1);
        ASSERT_TRUE(anim->isInState("Invoke"));
        const double chose = now();
        if (c.cutCountdownTo >= 0) mage->attackTime = c.cutCountdownTo;
        // The summoning keeps `attack` up until the trolls are in; the next attack raises it again.
        ASSERT_TRUE(runUntil([&] { return !mage->attack; }, 1));
        ASSERT_TRUE(runUntil([&] { return mage->attack; }, 8));
        EXPECT_GE(now() - chose, c.earliest);
        EXPECT_LE(now() - chose, c.latest + 0.05);
        world->destroy(*root->parent());
        for (eng::Object* o : pooler->copies("TrollGoblin")) o->setActive(false);
        frames(1);
    }
}

namespace {

struct SlashCase {
    int trollId;
    eng::Vec2 offset;
};

}  // namespace

TEST_F(MageFight, ATrollsSlashLeavesItsClubAtTheOffsetOfItsSide) {
    // The second troll's offset is the first one's with y negated, for the upside-down world. Ids
    // other than 1 and 2 get no offset, so the slash appears on the troll itself.
    const SlashCase cases[] = {{1, {-3.359951f, 1.431809f}}, {2, {-3.359951f, -1.431809f}}, {0, {0, 0}}, {3, {0, 0}}};
    // This troll comes straight from the pool with no mage in play, and the local root stands in
    // for the member of that name.
    eng::Object* root = pooler->SpawnFromPool("TrollGoblin", {2, 4, 0}, {});
    ASSERT_NE(root, nullptr);
    auto* troll = root->getInChildren<trollGoblin>(true);
    troll->OnObjectSpawn();
    frames(1);
    for (const SlashCase& c : cases) {
        SCOPED_TRACE(c.trollId);
        troll->TrollId = c.trollId;
        // Read anew for each case, because every slash costs the troll 9, or 36 over the four.
        const float before = troll->health->health;
        troll->Attack();
        const eng::Vec3 at = troll->gameObject().position();
        eng::Object* slash = nullptr;
        for (eng::Object* o : pooler->copies("SlimeSlash"))
            if (o->activeSelf()) slash = o;  // the newest is last in hand-out order
        ASSERT_NE(slash, nullptr);
        EXPECT_NEAR(slash->position().x - at.x, c.offset.x, 1e-4);
        EXPECT_NEAR(slash->position().y - at.y, c.offset.y, 1e-4);
        EXPECT_FLOAT_EQ(troll->health->health, before - 9);
        EXPECT_FALSE(troll->attack);
        // Put away so that the search in the next case can find only its own slash.
        for (eng::Object* o : pooler->copies("SlimeSlash")) o->setActive(false);
    }
}

TEST_F(MageFight, WhenTheMageDiesEveryLivingTrollFallsAtOnce) {
    spawnMage();
    summonNow();
    ASSERT_TRUE(runUntil([&] { return bothAlive(); }, 2));
    health->TakeDamage(1000);
    frames(1);
    EXPECT_TRUE(stats->bossDead);
    EXPECT_TRUE(mage->anim->isInState("Die"));
    // The first frame raises bossDead and the second lets the trolls react to it. They agonize
    // first and stop being Alive later.
    frames(1);
    EXPECT_TRUE(mage->troll1Cs->Agonize);
    EXPECT_TRUE(mage->troll2Cs->Agonize);
    EXPECT_TRUE(playing("Troll_Death"));
    EXPECT_TRUE(runUntil([&] { return !mage->troll1Cs->Alive && !mage->troll2Cs->Alive; }, 2));
    EXPECT_FALSE(mage->troll1Object->activeSelf());
    EXPECT_FALSE(mage->troll2Object->activeSelf());
    // Neither the mage nor the trolls that fall with it are counted as kills.
    EXPECT_FLOAT_EQ(stats->monstersKilled, 0);
}

TEST_F(MageFight, AFireBallKickedBackWithAimFliesAtTheMageAndCostsHimTen) {
    spawnMage();
    seconds(1);
    const float hand = mage->gameObject().position().y + MageGoblin::kHandOffset.y;
    player->setPosition({-5, hand, 0});  // level with his hand: the ball flies straight along
    const float before = health->health;
    mage->attackTime = 0;
    ASSERT_TRUE(runUntil([&] { return out("GoblinFireBall") == 1; }, 2));
    EXPECT_FLOAT_EQ(health->health, before - 5);
    eng::Object* ball = nullptr;
    for (eng::Object* o : pooler->copies("GoblinFireBall"))
        if (o->activeSelf()) ball = o->child(0);
    ASSERT_NE(ball, nullptr);
    kick({-2, hand, 0}, true);
    // Waiting for reflected first makes sure that the ball which then disappears is the returned
    // one. The total of 15 is 5 for the throw and 10 for the hit.
    ASSERT_TRUE(runUntil([&] { return ball->get<game::WyrmFireBall>()->reflected; }, 1));
    EXPECT_TRUE(runUntil([&] { return out("GoblinFireBall") == 0; }, 1));
    EXPECT_FLOAT_EQ(health->health, before - 15);
}

namespace {

// The same fight with the TrollGoblin pool taken out, while the other pools stay as the fixture
// gives them.
class MageFightWithoutTrolls : public MageFight {
protected:
    std::vector<game::ObjectPooler::pool> pools() override {
        auto all = GoblinFixture::pools();
        std::erase_if(all, [](const game::ObjectPooler::pool& p) { return p.tag == "TrollGoblin"; });
        return all;
    }
};

}  // namespace

TEST_F(MageFightWithoutTrolls, AStageWithoutTrollsIsAFightWithoutThemAndNothingElseChanges) {
    testing_support::LogCapture log;
    spawnMage();
    EXPECT_FALSE(mage->troll1Object);
    EXPECT_FALSE(mage->troll2Object);
    const float before = health->health;
    summonNow();
    seconds(1.5);
    EXPECT_FLOAT_EQ(health->health, before - 10);  // the summoning still costs him
    // A missing pool is passed over in silence; the message belongs to a troll root that lacks its
    // component, as in the next test.
    EXPECT_FALSE(log.contains("troll Goblin IPooledObject not found"));
    // invoke is not set this time, so the forced attack is a fire ball.
    mage->attackTime = 0;
    seconds(1.5);
    EXPECT_EQ(out("GoblinFireBall"), 1u);
}

TEST_F(MageFight, ATrollRootWithNoPooledComponentIsLoggedAndLeftOut) {
    spawnMage();
    testing_support::LogCapture log;
    // Only the object with the troll component goes. The pooled root stays, so the mage still has
    // a troll to call but finds nothing on it to start.
    world->destroy(mage->troll1Cs->gameObject());
    frames(1);
    summonNow();
    seconds(1);
    EXPECT_TRUE(log.contains("troll Goblin IPooledObject not found"));
    EXPECT_TRUE(mage->troll2Cs->Alive);
}
