// The Final Battle's first phase, driven frame by frame in the real rig: the health bands and the hands
// they wake, the hands' throws and what they cost the mage, the missile, and the end that starts the
// Shadow Mage once.

#include "bosses/final_battle/final_battle_fixture.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/bosses/blue_mage/blue_hand.hpp"
#include "game/bosses/blue_mage/blue_mage.hpp"
#include "game/bosses/blue_mage/mage_missle.hpp"
#include "game/bosses/blue_mage/spawn_hand.hpp"
#include "game/bosses/shadow_mage/shadow_mage.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/powers/kick.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace finaltest {
namespace {

using content::final_battle::kBlueMageHealth;

// Each helper goes by a hand's own active flag, and the flag adds 0 or 1 to the count.
class BlueMageFight : public FinalBattleFixture {
protected:
    int activeCount(const std::vector<game::BlueHandRandom*>& hands) const {
        int n = 0;
        for (auto* h : hands) n += h->gameObject().activeSelf();
        return n;
    }
    int activeCount(const std::vector<game::BlueHandFollow*>& hands) const {
        int n = 0;
        for (auto* h : hands) n += h->gameObject().activeSelf();
        return n;
    }
    // A hand's throw costs the mage health, so tests that compare the mage's health exactly, or
    // want only their own missile in flight, put every hand away first.
    void stopHands() {
        for (auto* h : fight.drifting) h->gameObject().setActive(false);
        for (auto* h : fight.following) h->gameObject().setActive(false);
    }
};

TEST_F(BlueMageFight, AtFullHealthOneHandOfEachKindThrowsEveryTwoToFourSecondsAtSixEach) {
    EXPECT_TRUE(fight.blueMage->HandsActivated100);
    EXPECT_EQ(activeCount(fight.drifting), 1);
    EXPECT_EQ(activeCount(fight.following), 1);
    seconds(1);
    // Their portals have let them out.
    EXPECT_TRUE(fight.drifting[0]->HandSpriteR->enabled());
    EXPECT_TRUE(fight.following[0]->HandSpriteR->enabled());

    // A throw is seen by its cost: health is compared with the frame before, and any drop must be
    // exactly 6. Two throws landing in one frame would show as 12 and fail the check.
    std::vector<double> throws;
    float last = fight.blueHealth->health;
    for (int i = 0; i < 30 * 60; ++i) {
        frames(1);
        const float h = fight.blueHealth->health;
        if (h < last) {
            EXPECT_FLOAT_EQ(last - h, 6) << "at " << now();
            throws.push_back(now());
            for (eng::Object* m : activeMissiles())
                EXPECT_EQ(m->getInChildren<game::MageMissle>()->sourceTransform.get(), &fight.blueMage->gameObject());
        }
        last = h;
        // Sampling stops at the next band, because below three quarters the hands are given other
        // pauses and a cost of 4.
        if (!fight.blueMage->HandsActivated100 || fight.blueMage->HealthPercetnage <= 75) break;
    }
    // Two hands, each throwing 0.5 s after a pause of 2 to 4 s: 2.5 to 4.5 s apart each.
    ASSERT_GE(throws.size(), 6u);
    // The first throw opens the span, so it is left out of the count. Over an 18 s span two hands
    // make at least 2 * 18 / 4.5 = 8 throws and at most 2 * 18 / 2.5 = 14.4; the one either way
    // covers the throws cut off at the span's ends.
    const double span = throws.back() - throws.front();
    EXPECT_GE(double(throws.size() - 1), 2 * span / 4.5 - 1);
    EXPECT_LE(double(throws.size() - 1), 2 * span / 2.5 + 1);
    // Times are the world's clock, not counted from the end of the one-second wait above, so the
    // earliest throw is the shortest pause of 2 s plus 0.5 s, with one frame of slack.
    EXPECT_GE(throws.front(), 2.5 - kFrame);
}

// One row takes the mage through two health levels in turn. When both are equal, the second step
// changes nothing and the row tests the first level alone.
struct BandCase {
    const char* name;
    float from, to;  // health fractions: first at `from`, then one hit down to `to`
    bool entered[4];  // bands 100, 75, 50, 25
    int drifting, following;
    float pauseMin, pauseMax, cost;
    const char* lastLog;  // null: the band it stays in was entered before the hit
    const char* neverLog;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BandCase; without it a failing row is printed as raw bytes.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class BlueMageBands : public BlueMageFight, public testing::WithParamInterface<BandCase> {};

TEST_P(BlueMageBands, AHitEntersOnlyTheBandItLandsIn) {
    const BandCase& c = GetParam();
    // The capture starts before the first level is set, so messages from both steps count. That is
    // what lets a row prove that a band was skipped on the way down and not merely left again.
    testing_support::LogCapture log;
    // Health is written straight to the field, and the two frames after each write let the mage
    // react to that level before the next one is set.
    fight.blueHealth->health = c.from * kBlueMageHealth;
    frames(2);
    fight.blueHealth->health = c.to * kBlueMageHealth;
    frames(2);
    game::BlueMage& mage = *fight.blueMage;
    // The flags are a history and not the present band: from 0.6 to 0.1 both the 75 and the 25
    // flag end up true, and the 100 flag is true in every row.
    const bool entered[4] = {mage.HandsActivated100, mage.HandsActivated75, mage.HandsActivated50, mage.HandsActivated25};
    for (int b = 0; b < 4; ++b) EXPECT_EQ(entered[b], c.entered[b]) << c.name << ", band " << b;
    EXPECT_EQ(activeCount(fight.drifting), c.drifting) << c.name;
    EXPECT_EQ(activeCount(fight.following), c.following) << c.name;
    // Every hand the band lists gets its numbers, those already out included.
    for (int i = 0; i < c.drifting; ++i) {
        // The check takes the first hands of the list, so it relies on a band waking them from the
        // front: three drifting hands means indexes 0 to 2.
        EXPECT_FLOAT_EQ(fight.drifting[size_t(i)]->TimeBetweenAttacksMin, c.pauseMin) << c.name;
        EXPECT_FLOAT_EQ(fight.drifting[size_t(i)]->TimeBetweenAttacksMax, c.pauseMax) << c.name;
        EXPECT_FLOAT_EQ(fight.drifting[size_t(i)]->AttackSelfDamage, c.cost) << c.name;
    }
    for (int i = 0; i < c.following; ++i) EXPECT_FLOAT_EQ(fight.following[size_t(i)]->AttackSelfDamage, c.cost) << c.name;
    if (c.lastLog) {
        EXPECT_TRUE(log.contains(c.lastLog)) << c.name;
    }
    if (c.neverLog) {
        EXPECT_FALSE(log.contains(c.neverLog)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, BlueMageBands,
    testing::Values(BandCase{"a scratch stays at full strength", 1, 0.8f, {true, false, false, false}, 1, 1, 2, 4, 6, nullptr, "health in 75%"},
                    BandCase{"below three quarters", 0.8f, 0.6f, {true, true, false, false}, 2, 1, 3, 4, 4, "health in 75%", nullptr},
                    BandCase{"80 to 40 in one hit skips the 75 band", 0.8f, 0.4f, {true, false, true, false}, 3, 2, 3, 4, 2, "health in 50%", "health in 75%"},
                    BandCase{"60 to 10 in one hit skips the 50 band", 0.6f, 0.1f, {true, true, false, true}, 4, 3, 2, 3, 1, "health in 25%", "health in 50%"},
                    // 75.4 % rounds to 75: the upper band's top is included in the band below.
                    BandCase{"exactly three quarters after rounding", 0.754f, 0.754f, {true, true, false, false}, 2, 1, 3, 4, 4, "health in 75%", nullptr}),
    [](const testing::TestParamInfo<BandCase>& info) {
        // GoogleTest refuses spaces and punctuation in a test name, so "below three quarters"
        // becomes "below_three_quarters". Names must still differ after the change, as duplicates
        // are refused too.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

struct EndCase {
    float fraction;
    bool ends;
};

// 0.5 % rounds to 0 (halves go to the even number), 0.6 % to 1.
TEST_F(BlueMageFight, ThePhaseEndsBelowHalfAPercentAndStartsTheShadowMageOnceAfterOneAndAHalfSeconds) {
    for (EndCase c : {EndCase{0.006f, false}, EndCase{0.005f, true}, EndCase{0.0049f, true}}) {
        SCOPED_TRACE(c.fraction);
        // The phase can end only once per rig, so each case builds a new one. The references into
        // the fight are taken after the build, since those from the previous rig are no longer
        // valid. GoogleTest's own TearDown then clears the last rig.
        TearDown();
        build();
        game::ShadowMage& shadow = *fight.shadowMage;
        auto* shadowAnim = shadow.gameObject().get<eng::Animator>();
        fight.blueHealth->health = c.fraction * kBlueMageHealth;
        frames(2);
        if (!c.ends) {
            seconds(1.4);  // before any hand's first throw could take it lower
            EXPECT_TRUE(fight.blueMage->gameObject().activeSelf());
            EXPECT_TRUE(shadowAnim->isInState("Waiting"));
            continue;
        }
        // The end is read two frames after health was lowered, so the 1.5 s wait is bracketed by
        // checks at 1.4 s and 1.6 s instead of being tested to the frame.
        const double end = now();
        while (now() < end + 1.4) frames(1);
        EXPECT_TRUE(shadowAnim->isInState("Waiting"));
        EXPECT_TRUE(fight.blueMage->gameObject().activeSelf());
        // The open portals have closed, hands taken back, and stay closed while "Spawn" keeps coming.
        for (game::SpawnHand* p : fight.portals)
            if (p->gameObject().activeInHierarchy()) {
                // The animator is on the portal itself, while the sprite that must be hidden is on
                // its parent.
                EXPECT_TRUE(p->gameObject().get<eng::Animator>()->isInState("Gone")) << p->gameObject().parent()->name;
                EXPECT_FALSE(p->gameObject().parent()->get<eng::SpriteRenderer>()->enabled());
            }
        while (now() < end + 1.6) frames(1);
        EXPECT_FALSE(fight.blueMage->gameObject().activeSelf());
        for (auto* h : fight.drifting) EXPECT_FALSE(h->gameObject().activeSelf());
        for (auto* h : fight.following) EXPECT_FALSE(h->gameObject().activeSelf());
        EXPECT_TRUE(shadowAnim->isInState("Transform"));

        // Started once: the bar is set to 1 once, 5 s in, and only rises from there.
        while (fight.shadowHealth->health != 1 && now() < end + 8) frames(1);
        ASSERT_FLOAT_EQ(fight.shadowHealth->health, 1);
        EXPECT_NEAR(now(), end + 1.5 + 5, 0.05);
        // A second start would set the bar back to 1 during the rise and fail the comparison in
        // the loop. Healing has to finish within 12 s of the end, about 5.5 s after the bar was
        // set.
        float last = 1;
        while (!shadow.healed && now() < end + 12) {
            frames(1);
            EXPECT_GE(fight.shadowHealth->health, last) << "at " << now();
            last = fight.shadowHealth->health;
        }
        EXPECT_TRUE(shadow.healed);
    }
}

class MageMissleShots : public BlueMageFight {
protected:
    // The pool hands out a container with the missile in a child, so tests reach the pooled object
    // through the missile's parent. The mage is named as the source here because no hand does it,
    // just as a hand's own throw names him.
    game::MageMissle& throwAt(eng::Vec3 at) {
        eng::Object* container = pooler->SpawnFromPool("MageMissle", at, {}, true);
        auto* m = container->getInChildren<game::MageMissle>();
        m->sourceTransform = &fight.blueMage->gameObject();
        return *m;
    }
    // The kick rides with the character, so the character stands where the kick should be.
    game::Kick& kickAt(eng::Vec3 at, bool reflect) {
        player->setPosition(at);
        eng::Object& o = world->create("Kick");
        auto& kick = o.add<game::Kick>();
        kick.reflect = reflect;
        // Ten seconds is well beyond the two or so that the kick tests run.
        kick.deactivateTime = 10;
        auto& area = o.add<eng::CircleCollider2D>();
        area.radius = 0.8f;
        area.isTrigger = true;
        o.setPosition(at);
        return kick;
    }
};

TEST_F(MageMissleShots, AnAimingKickSendsAMissileBackIntoTheMageForTen) {
    stopHands();
    const eng::Vec3 mage = fight.blueMage->gameObject().position();
    const float before = fight.blueHealth->health;
    // An unturned missile flies left, so one that starts four units to the mage's left can reach
    // him only by being sent back. The 0.6 of extra height means that its way back has to slant.
    game::MageMissle& m = throwAt({mage.x - 4, mage.y + 0.6f, 0});
    // The kick's centre is 0.5 to the missile's left and its radius is 0.8, so the two overlap
    // from the start.
    kickAt(m.gameObject().position() + eng::Vec3{-0.5f, 0, 0}, true);
    frames(3);
    ASSERT_TRUE(m.reflected);
    seconds(2);
    EXPECT_FLOAT_EQ(fight.blueHealth->health, before - 10);
    EXPECT_FALSE(m.gameObject().parent()->activeSelf());
}

TEST_F(MageMissleShots, APlainKickTurnsItAwayAtRandom) {
    stopHands();
    const eng::Vec3 mage = fight.blueMage->gameObject().position();
    game::MageMissle& m = throwAt({mage.x - 4, mage.y, 0});
    kickAt(m.gameObject().position() + eng::Vec3{-0.5f, 0, 0}, false);
    frames(3);
    ASSERT_TRUE(m.reflected);
    // The turn is random, so only its range in degrees is checked, with a little slack for
    // rounding.
    const float z = m.gameObject().eulerAngles().z;
    EXPECT_GE(z, 120 - 0.01f);
    EXPECT_LE(z, 239 + 0.01f);
}

TEST_F(MageMissleShots, AnUnturnedMissileHurtsNoEnemyEvenAfterAnEarlierKick) {
    stopHands();
    const eng::Vec3 mage = fight.blueMage->gameObject().position();
    const float before = fight.blueHealth->health;
    // Starting half a unit to the mage's right, its flight to the left takes it across him.
    game::MageMissle& m = throwAt({mage.x + 0.5f, mage.y, 0});
    m.reflected = true;  // its last flight was kicked back
    m.OnObjectSpawn();   // a new throw from the same copy
    EXPECT_FALSE(m.reflected);
    seconds(1);  // straight through the mage
    EXPECT_FLOAT_EQ(fight.blueHealth->health, before);
    // One second is short of the missile's three, so a container put away here would mean that the
    // mage had stopped it.
    EXPECT_TRUE(m.gameObject().parent()->activeSelf());
}

TEST_F(MageMissleShots, EachHandOutLastsThreeSecondsOfItsOwn) {
    stopHands();
    // Thrown at 0 s and again at 2 s, it must still be out at 3.5 s, past the first throw's end at
    // 3 s, and gone by 5.1 s, past the second's at 5 s.
    game::MageMissle& m = throwAt({0, 3, 0});
    eng::Object& container = *m.gameObject().parent();
    seconds(2);
    // Handed out again while still flying (the pool takes its oldest): the first throw's end is not its.
    m.OnObjectSpawn();
    seconds(1.5);
    EXPECT_TRUE(container.activeSelf());
    seconds(1.6);
    EXPECT_FALSE(container.activeSelf());
    // Only the second flight counts: had the new throw not started again from the container, the
    // missile would be five seconds of travel away instead of three.
    EXPECT_NEAR(m.gameObject().position().x, -m.speed * 3, 0.2f) << "at its speed, to the left, for its 3 s";
}

class BlueMageWithoutMissiles : public BlueMageFight {
protected:
    // Building directly with the second argument false leaves the MageMissle pool out.
    void SetUp() override { build(11, false); }
};

TEST_F(BlueMageWithoutMissiles, AHandWithNoMissileToThrowStillPaysForItsAttack) {
    testing_support::LogCapture log;
    const float before = fight.blueHealth->health;
    // Five seconds covers the longest wait for a first throw, 4 s of pause plus 0.5 s.
    seconds(5);
    EXPECT_LT(fight.blueHealth->health, before);
    // How many throws fit is random, so the loss is checked as a multiple of 6: 12 after two
    // throws, 18 after three.
    EXPECT_EQ(std::fmod(before - fight.blueHealth->health, 6.0f), 0.0f);
    EXPECT_TRUE(log.containsSubstring("no MageMissle to throw"));
}

TEST_F(BlueMageFight, TheMaskSlidesInAsHealthFalls) {
    // Mask and dissolve always add up to 5: at half health both are 2.5, at a fifth they are 1 and
    // 4. A single frame per step shows that they follow health at once, without easing.
    for (float fraction : {1.0f, 0.5f, 0.2f}) {
        fight.blueHealth->health = fraction * kBlueMageHealth;
        frames(1);
        EXPECT_NEAR(fight.blueMask->localPosition().x, 5 * fraction, 1e-4) << fraction;
        EXPECT_NEAR(fight.blueMage->TransformDissolve, 5 - 5 * fraction, 1e-4) << fraction;
    }
}

TEST_F(BlueMageFight, FollowingHandsKeepToTheCharactersHeightAndDriftingOnesWander) {
    seconds(1);
    player->setPosition({-5, -3, 0});
    // Six seconds gives the follower time to settle at the new height. The drifting hand has no
    // one place to be, so it is held only to its limits.
    seconds(6);
    game::BlueHandFollow& follow = *fight.following[0];
    EXPECT_NEAR(follow.gameObject().position().y, -3 + follow.offset, 0.05f);
    game::BlueHandRandom& drift = *fight.drifting[0];
    const float y = drift.gameObject().position().y;
    EXPECT_GE(y, drift.minPosY - 0.01f);
    EXPECT_LE(y, drift.maxPosY + 0.01f);
    EXPECT_GE(drift.YPos, drift.minPosY);
    EXPECT_LE(drift.YPos, drift.maxPosY);
}

}  // namespace
}  // namespace finaltest
