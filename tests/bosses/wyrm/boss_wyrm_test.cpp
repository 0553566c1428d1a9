/*
 * Tests the Wyrm's fight in two ways: by calling its moves directly, and by letting its animator
 * run through Idle, the attacks, Leave, Spawn and Die. Each fixture test calls spawnWyrm before it
 * uses the Wyrm; only the attack choice is tested without a world. Two similar flags must be kept
 * apart: the Wyrm's ice says that the ice formation stands, while the animator's Ice says that the
 * breath following it is still to come. Tests that force an element write element and
 * currentElement together, because a change of element keeps the two equal.
 */
#include "bosses/wyrm/wyrm_fixture.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/slider.hpp"
#include "game/bosses/wyrm/wyrm_electric_rift.hpp"
#include "game/bosses/wyrm/wyrm_fire_ball.hpp"
#include "game/bosses/wyrm/wyrm_state_behaviours.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <set>

using bosstest::WyrmFixture;
using game::BossWyrm;

namespace {

class Wyrm : public WyrmFixture {};

}  // namespace

TEST_F(Wyrm, StartsInFireWithFullHealthAndTimersInTheirRanges) {
    // Several seeds, so that the ranges are tried with different draws.
    for (uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
        stats->bossDead = true;  // left over from an earlier boss
        spawnWyrm(seed);
        EXPECT_FALSE(stats->bossDead);
        EXPECT_FALSE(wyrm->BossDead);
        EXPECT_EQ(wyrm->element, BossWyrm::kFire);
        EXPECT_FLOAT_EQ(health->maxHealth, 150);
        EXPECT_FLOAT_EQ(health->health, 150);
        EXPECT_TRUE(health->isBoss);
        // One frame has passed since the draw.
        EXPECT_GE(wyrm->timeToChange, 15 - 0.02f);
        EXPECT_LE(wyrm->timeToChange, 25);
        // Unlike timeToChange this bound needs no slack, since the ice timer does not run while no
        // formation stands.
        EXPECT_GE(wyrm->iceTimer, 10);
        EXPECT_LE(wyrm->iceTimer, 15);
        world->destroy(*root);
        frames(1);
    }
}

TEST_F(Wyrm, ChangeElementNeverRepeatsAndAvoidsIceWhileTheFormationStands) {
    struct Case {
        int current;
        bool ice;
        // Exactly the elements that may follow; one that never comes up fails the test just as a
        // forbidden one does.
        std::set<int> allowed;
    };
    const Case cases[] = {
        {BossWyrm::kFire, false, {BossWyrm::kIce, BossWyrm::kElectric}},
        {BossWyrm::kElectric, false, {BossWyrm::kFire, BossWyrm::kIce}},
        {BossWyrm::kIce, false, {BossWyrm::kFire, BossWyrm::kElectric}},
        {BossWyrm::kFire, true, {BossWyrm::kElectric}},
        {BossWyrm::kElectric, true, {BossWyrm::kFire}},
        {BossWyrm::kIce, true, {BossWyrm::kFire, BossWyrm::kElectric}},  // the ice breath is done
    };
    spawnWyrm();
    for (const Case& c : cases) {
        std::set<int> seen;
        // With two elements allowed, 200 draws make it practically certain that both are seen.
        for (int i = 0; i < 200; ++i) {
            // ChangeElement overwrites both fields, so the starting element is put back before
            // each draw.
            wyrm->element = wyrm->currentElement = c.current;
            wyrm->ice = c.ice;
            // With Ice still raised the Wyrm would stay in ice, as the next test shows, and the
            // last case could not change at all.
            anim->setBool("Ice", false);
            wyrm->ChangeElement();
            EXPECT_EQ(wyrm->currentElement, wyrm->element);
            seen.insert(wyrm->element);
        }
        EXPECT_EQ(seen, c.allowed) << "from " << c.current << (c.ice ? " with ice" : "");
    }
}

TEST_F(Wyrm, ChangeElementKeepsIceUntilTheBreathAndDoesNothingAfterDeath) {
    spawnWyrm();
    wyrm->element = wyrm->currentElement = BossWyrm::kIce;
    wyrm->ice = true;
    // The breath is still owed, so the change is held back even though the element's time may be
    // over.
    anim->setBool("Ice", true);
    wyrm->ChangeElement();
    EXPECT_EQ(wyrm->element, BossWyrm::kIce);

    wyrm->element = wyrm->currentElement = BossWyrm::kFire;
    wyrm->BossDead = true;
    for (int i = 0; i < 20; ++i) wyrm->ChangeElement();
    EXPECT_EQ(wyrm->element, BossWyrm::kFire);
}

// The cases sit on both sides of each threshold. Fire shoots up to 79 and breathes from 80;
// electric shoots up to 49 and opens a rift from 50, unless one already stands, when it shoots
// instead. Ice ignores the draw: it raises the formation if there is none and breathes if there
// is.
TEST(WyrmAttackChoice, EachElementPicksItsMoveByTheDrawAndTheStandingAttacks) {
    struct Case {
        int element, attackType;
        bool ice, thunder;
        const char* trigger;
    };
    const Case cases[] = {
        {BossWyrm::kFire, 1, false, false, "Shoot"},      {BossWyrm::kFire, 79, false, false, "Shoot"},
        {BossWyrm::kFire, 80, false, false, "Ray"},       {BossWyrm::kFire, 100, false, false, "Ray"},
        {BossWyrm::kIce, 1, false, false, "Rift"},        {BossWyrm::kIce, 100, false, false, "Rift"},
        {BossWyrm::kIce, 50, true, false, "Ray"},         {BossWyrm::kElectric, 1, false, false, "Shoot"},
        {BossWyrm::kElectric, 49, false, false, "Shoot"}, {BossWyrm::kElectric, 50, false, false, "Rift"},
        {BossWyrm::kElectric, 100, false, false, "Rift"}, {BossWyrm::kElectric, 50, false, true, "Shoot"},
        {BossWyrm::kElectric, 100, false, true, "Shoot"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::WyrmIdle::attackFor(c.element, c.attackType, c.ice, c.thunder), c.trigger)
            << "element " << c.element << " attackType " << c.attackType;
}

TEST_F(Wyrm, WaitsInIdleThenAttacksAndMarksThatItHasAttacked) {
    spawnWyrm(3);
    ASSERT_TRUE(runUntilState("Idle", 3));
    EXPECT_FALSE(anim->getBool("hasAttackedOnce"));
    // The countdown is 0.4 to 2 s; the fire element shoots or breathes.
    bool attacked = false;
    // Looked at after each frame, because either attack will do and its state may be over again
    // soon.
    for (int i = 0; i < 150 && !attacked; ++i) {
        frames(1);
        attacked = anim->isInState("Shoot") || anim->isInState("Ray");
    }
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(anim->getBool("hasAttackedOnce"));
}

TEST_F(Wyrm, EveryMoveCostsItsOwnWear) {
    struct Case {
        int element;
        char move;  // 's' Shoot, 'r' Ray, 'a' RiftAttack
        float wear;
        // Index into the Wyrm's attacks: 0 is the ice formation, 1 the fire breath, 2 the ice
        // breath and 3 the electric rift.
        int attackShown;  // -1: none
    };
    // Moves in ice are free, the fire breath costs 5 and the others 3.
    const Case cases[] = {
        {BossWyrm::kFire, 's', 3, -1},     {BossWyrm::kElectric, 's', 3, -1},
        {BossWyrm::kIce, 's', 0, -1},      {BossWyrm::kFire, 'r', 5, 1},
        {BossWyrm::kIce, 'r', 0, 2},         {BossWyrm::kIce, 'a', 0, 0},
        {BossWyrm::kElectric, 'a', 3, 3},
    };
    spawnWyrm();
    for (const Case& c : cases) {
        // Attacks left showing by the case before would break the check that only the expected one
        // is active.
        for (auto& a : wyrm->attacks) a->setActive(false);
        wyrm->element = c.element;
        health->health = 100;
        if (c.move == 's') wyrm->Shoot();
        if (c.move == 'r') wyrm->Ray();
        if (c.move == 'a') wyrm->RiftAttack();
        EXPECT_FLOAT_EQ(health->health, 100 - c.wear) << "element " << c.element;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(wyrm->attacks[i]->activeSelf(), i == c.attackShown) << i;
    }
}

TEST_F(Wyrm, BallsLeaveFromTheMouthAndKnowTheirShooter) {
    spawnWyrm();
    const eng::Vec3 at = wyrm->gameObject().position();
    wyrm->element = BossWyrm::kFire;
    wyrm->Shoot();
    // The pooler keeps its copies in hand-out order, so the ball just fired is the last.
    eng::Object* fire = pooler->copies("BossFireBall").back();
    ASSERT_TRUE(fire->activeSelf());
    EXPECT_NEAR(fire->position().x, at.x - 3, 1e-4);
    EXPECT_NEAR(fire->position().y, at.y, 1e-4);
    EXPECT_EQ(fire->getInChildren<game::WyrmFireBall>()->sourceTransform.get(), &wyrm->gameObject());

    wyrm->element = BossWyrm::kElectric;
    wyrm->Shoot();
    eng::Object* electric = pooler->copies("BossElectricBall").back();
    ASSERT_TRUE(electric->activeSelf());
    EXPECT_NEAR(electric->position().x, at.x - 3.479728f, 1e-4);
    EXPECT_NEAR(electric->position().y, at.y - 0.07675886f, 1e-4);
}

TEST_F(Wyrm, AFireBallPoolWithoutItsBallIsLogged) {
    // The fixture's pooler is switched off before the Wyrm exists, so that it works with the one
    // built here.
    pooler->gameObject().setActive(false);
    // This template builds nothing, so its copies have no fire ball component. The pool keeps a
    // pointer to it, so it must outlive the test's last use of the pool.
    const eng::Template empty{"Empty", [](eng::Object&) {}};
    auto& other = world->create("Other Pooler").add<game::ObjectPooler>();
    game::ObjectPooler::pool p;
    p.tag = "BossFireBall";
    p.size = 2;
    p.Parent = true;
    p.prefab = &empty;
    other.pools.push_back(p);
    frames(1);
    spawnWyrm();
    testing_support::LogCapture log;
    const float before = health->health;
    wyrm->Shoot();
    EXPECT_TRUE(log.contains("no fireball cs"));
    // The move is paid for even when no ball can be set up.
    EXPECT_FLOAT_EQ(health->health, before - 3);
}

TEST_F(Wyrm, PortalsShowTheCurrentElementOnly) {
    spawnWyrm();
    struct Case {
        int element;
        bool ice;
        // Portals are ordered fire, ice, electric, which is the element's number less one.
        std::array<bool, 3> shown;
    };
    const Case cases[] = {{BossWyrm::kFire, false, {true, false, false}},
                          {BossWyrm::kElectric, false, {false, false, true}},
                          {BossWyrm::kIce, false, {false, true, false}},
                          {BossWyrm::kFire, true, {true, false, false}}};
    for (const Case& c : cases) {
        holdStill();
        wyrm->element = wyrm->currentElement = c.element;
        wyrm->ice = c.ice;
        // Keeps the formation's time from running out in the case where ice is set.
        wyrm->iceTimer = 10;
        frames(1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(wyrm->portals[i]->activeSelf(), c.shown[i]) << c.element << " " << i;
    }
    // While the formation stands in ice, the portals stay as they were.
    wyrm->element = wyrm->currentElement = BossWyrm::kIce;
    // The last case left the fire portal showing, and it must stay although the element is now
    // ice.
    wyrm->ice = true;
    frames(1);
    EXPECT_TRUE(wyrm->portals[0]->activeSelf());
    EXPECT_FALSE(wyrm->portals[1]->activeSelf());
}

TEST_F(Wyrm, WhenItsTimeRunsOutItLeavesThroughItsPortalAndReturnsInAnotherElement) {
    spawnWyrm(11);
    ASSERT_TRUE(runUntilState("Idle", 3));
    auto* hit = wyrm->gameObject().get<eng::CircleCollider2D>();
    // Almost nothing is left, so the time runs out at once, yet the Wyrm finishes its move before
    // leaving.
    wyrm->timeToChange = 0.01f;
    // The change is ordered at the next idle entry, after the current move.
    ASSERT_TRUE(runUntilState("Leave", 10));
    // The next time has already been drawn by the moment it leaves.
    EXPECT_GE(wyrm->timeToChange, 15);
    EXPECT_LE(wyrm->timeToChange, 25);
    frames(2);
    // While away it cannot be hit and shows no health bar; both come back by the time it is idle
    // again.
    EXPECT_FALSE(hit->enabled());
    for (auto& part : wyrm->healthBar) EXPECT_FALSE(part->activeSelf());
    ASSERT_TRUE(runUntilState("Spawn", 3));
    EXPECT_NE(wyrm->element, BossWyrm::kFire);
    EXPECT_EQ(wyrm->currentElement, wyrm->element);
    frames(1);
    // Only the portal of the new element is open for the return.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(wyrm->portals[i]->activeSelf(), i == wyrm->element - 1);
    ASSERT_TRUE(runUntilState("Idle", 3));
    EXPECT_TRUE(hit->enabled());
    for (auto& part : wyrm->healthBar) EXPECT_TRUE(part->activeSelf());
    // The old portal has opened again for its next use.
    EXPECT_TRUE(wyrm->portals[0]->get<eng::Animator>()->isInState("Open"));
}

TEST_F(Wyrm, InIceItRaisesTheFormationBreathesOnceAndChanges) {
    spawnWyrm(5);
    ASSERT_TRUE(runUntilState("Idle", 3));
    // The element is forced in Idle, so the next move it chooses is the rift that raises the
    // formation.
    wyrm->element = wyrm->currentElement = BossWyrm::kIce;
    ASSERT_TRUE(runUntilState("Rift", 3));
    ASSERT_TRUE(runUntilState("Idle", 3));
    EXPECT_TRUE(wyrm->ice);
    EXPECT_TRUE(anim->getBool("Ice"));
    EXPECT_TRUE(wyrm->attacks[0]->activeSelf());
    ASSERT_TRUE(runUntilState("Ray", 1));
    frames(60);
    // The breath may already be over after 60 frames, so being back in Idle is accepted as well.
    EXPECT_TRUE(wyrm->attacks[2]->activeSelf() || anim->isInState("Idle"));
    ASSERT_TRUE(runUntilState("Leave", 4));
    EXPECT_FALSE(anim->getBool("Ice"));
    ASSERT_TRUE(runUntilState("Spawn", 3));
    // The formation still stands, so the Wyrm cannot come back in ice.
    EXPECT_EQ(wyrm->element == BossWyrm::kFire || wyrm->element == BossWyrm::kElectric, true);
    // The formation outlasts the change; it goes by its own timer.
    EXPECT_TRUE(wyrm->attacks[0]->activeSelf());
}

TEST_F(Wyrm, TheIceFormationShattersWhenItsTimeIsUpAndDrawsANewTime) {
    spawnWyrm();
    holdStill();
    wyrm->element = wyrm->currentElement = BossWyrm::kIce;
    wyrm->RiftAttack();
    wyrm->ice = true;
    anim->setBool("Ice", true);
    // At 0.45 s the formation still stands. The second wait brings the total to 1.15 s, past the
    // 0.5 s of the timer and the 0.5 s of the clip.
    wyrm->iceTimer = 0.5f;
    testing_support::LogCapture log;
    seconds(0.45);
    EXPECT_TRUE(wyrm->attacks[0]->activeSelf());
    seconds(0.7);  // runs out, then the 0.5 s shatter clip
    EXPECT_FALSE(wyrm->attacks[0]->activeSelf());
    EXPECT_FALSE(wyrm->ice);
    EXPECT_FALSE(anim->getBool("Ice"));
    EXPECT_GE(wyrm->iceTimer, 10);
    EXPECT_LE(wyrm->iceTimer, 15);
}

TEST_F(Wyrm, AnElectricRiftStandsSevenSecondsAndOnlyOneAtATime) {
    spawnWyrm();
    holdStill();
    wyrm->element = wyrm->currentElement = BossWyrm::kElectric;
    anim->setBool("Thunder", true);  // as the idle state does when it chooses the rift
    wyrm->RiftAttack();
    eng::Object& rift = *wyrm->attacks[3];
    // 6.9 s and then 7.1 s bracket the rift's seven seconds. Thunder falls together with it, which
    // lets a new rift be chosen, and the timer is back at 7 for that one.
    seconds(6.9);
    EXPECT_TRUE(rift.activeSelf());
    EXPECT_TRUE(anim->getBool("Thunder"));
    seconds(0.2);
    EXPECT_FALSE(rift.activeSelf());
    EXPECT_FALSE(anim->getBool("Thunder"));
    EXPECT_FLOAT_EQ(rift.get<game::WyrmElectricRift>()->timer, 7);
}

TEST_F(Wyrm, FollowsTheCharacterIntoTheMirroredWorldAfterItHasAttacked) {
    spawnWyrm(2);
    // Created at the line, it first comes out in the normal world, where the character is.
    ASSERT_TRUE(runUntilState("Idle", 3));
    EXPECT_NEAR(root->position().y, 5.16f, 1e-4);
    EXPECT_FALSE(wyrm->bossTop);

    // The character's flag and its position are changed together, so that both place it below the
    // line.
    cha->top = true;
    player->setPosition({-5, -2, 0});
    holdStill();
    ASSERT_TRUE(runUntilState("Leave", 8));  // only once it has attacked
    ASSERT_TRUE(runUntilState("Idle", 4));
    // The container's height is mirrored, from 5.16 to -5.16.
    EXPECT_NEAR(root->position().y, -5.16f, 1e-4);
    EXPECT_NEAR(root->position().x, 0, 1e-4);
    // Turned over: its body now hangs above the container, below the line.
    EXPECT_TRUE(wyrm->bossTop);
    EXPECT_LT(wyrm->gameObject().position().y, 0);
    EXPECT_GT(wyrm->gameObject().position().y, root->position().y);
}

TEST_F(Wyrm, TheHealthBarFollowsHealthAndEmptiesAtZero) {
    spawnWyrm();
    auto* slider = wyrm->gameObject().findChild("Canvas/Slider")->get<eng::Slider>();
    ASSERT_NE(slider, nullptr);
    struct Case {
        float health, shown;
    };
    // The last case is above the maximum, and the bar stops at 150.
    for (Case c : {Case{150, 150}, Case{149, 149}, Case{75, 75}, Case{1, 1}, Case{200, 150}}) {
        holdStill();
        health->health = c.health;
        frames(1);
        EXPECT_FLOAT_EQ(slider->value(), c.shown) << c.health;
        EXPECT_FLOAT_EQ(slider->maxValue(), 150);
    }
    health->health = -7;  // a last hit may overshoot
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0);

    // Switching the collider also hides or shows the bar, so the two cannot disagree.
    wyrm->DeactivateCollider();
    for (auto& part : wyrm->healthBar) EXPECT_FALSE(part->activeSelf());
    wyrm->ActivateCollider();
    for (auto& part : wyrm->healthBar) EXPECT_TRUE(part->activeSelf());
}

TEST_F(Wyrm, DiesOnceRaisesBossDeadShattersTheIceAndRemovesItself) {
    spawnWyrm();
    ASSERT_TRUE(runUntilState("Idle", 3));
    wyrm->element = wyrm->currentElement = BossWyrm::kIce;
    wyrm->RiftAttack();
    wyrm->ice = true;
    // Far from running out, so the shattering seen below comes from the death and not from the
    // timer.
    wyrm->iceTimer = 12;
    health->health = 0;
    frames(1);
    EXPECT_TRUE(wyrm->BossDead);
    EXPECT_TRUE(stats->bossDead);
    frames(1);
    EXPECT_TRUE(anim->isInState("Die"));
    // Raised once: a frame later the Wyrm does not raise it again.
    stats->bossDead = false;
    // The flag was lowered by hand above, so a second raising would show up here.
    frames(1);
    EXPECT_FALSE(stats->bossDead);
    frames(1);
    EXPECT_TRUE(wyrm->attacks[0]->get<eng::Animator>()->isInState("Shatter"));

    // The reference becomes empty when the container is destroyed, which the plain pointer root
    // could not tell.
    eng::Ref<eng::Object> container(root);
    seconds(2.2);
    EXPECT_FALSE(container);
}

TEST_F(Wyrm, WearAloneKillsItInTheEnd) {
    spawnWyrm(21);
    eng::Ref<eng::Object> container(root);
    // Nobody hits the Wyrm here; only the price of its own moves drains it. At 3 a shot, 150
    // health lasts 50 shots, and moves in ice add none. The frame limit ends the loop if it never
    // dies.
    for (int i = 0; i < 60 * 60 * 8 && !stats->bossDead; ++i) world->frame(bosstest::kFrame);
    EXPECT_TRUE(stats->bossDead);
    seconds(2.5);
    EXPECT_FALSE(container);
}
