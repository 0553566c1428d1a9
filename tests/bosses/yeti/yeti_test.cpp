// The Yeti's fight from its authored templates: its three clocks, its wear, the fist's placement, the
// lance volley's fan, the bats it keeps and its following of the character between the worlds.

#include "enemies/ice/ice_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "game/bosses/yeti/ice_lances.hpp"
#include "game/bosses/yeti/ice_punch.hpp"
#include "game/bosses/yeti/yeti.hpp"
#include "game/enemies/books/ice_lance.hpp"
#include "game/enemies/common/enemy_health.hpp"
#include "game/player/character.hpp"
#include "content/levels/frozen_room/yeti_templates.hpp"

#include <gtest/gtest.h>

#include <cmath>

using game::Yeti;

namespace {

// Drives the Yeti through its three countdown fields: a test puts them all far off with
// stillClocks, then sets one to 0 so that only that action happens. spawnYeti has to come first,
// since stillClocks and livingBats read `yeti`, which is null until then.
class YetiFight : public icetest::IceFixture {
protected:
    eng::Object* root = nullptr;
    Yeti* yeti = nullptr;

    void SetUp() override {
        IceFixture::SetUp();
        stats->LevelCount = 3;
    }
    void spawnYeti() {
        eng::Object& container = world->create("Boss Container");
        root = world->instantiate("Prefabs/Yeti", {}, {}, &container);
        ASSERT_NE(root, nullptr);
        yeti = root->getInChildren<Yeti>(true);
        ASSERT_NE(yeti, nullptr);
        frames(1);
    }
    // The clocks far off, so that a test runs only the one it means.
    void stillClocks() { yeti->attackTime = yeti->punchTime = yeti->batTime = 1000; }
    game::IceLances& volley() {
        eng::Object* v = outCopy("IceLanceYeti");
        EXPECT_NE(v, nullptr);
        return *v->get<game::IceLances>();
    }
    // A slot reads as false when it is empty or its bat is gone, so the array needs no clearing
    // before it is counted.
    size_t livingBats() const {
        size_t n = 0;
        for (const auto& b : yeti->bats) n += static_cast<bool>(b);
        return n;
    }
};

// One row of the fan: for `amount` lances, which of the four slots are thrown and where each ends.
// The target of an unthrown slot is a filler 0 and is not compared.
struct FanCase {
    int amount;
    std::array<bool, 4> thrown;
    std::array<float, 4> target;  // local heights the thrown lances end at
};

}  // namespace

TEST_F(YetiFight, AVolleyFansOutAfterAFifthOfASecondAtFourUnitsASecond) {
    spawnYeti();
    stillClocks();
    for (const FanCase& c : {FanCase{1, {true, false, false, false}, {0, 0, 0, 0}},
                             FanCase{2, {true, true, false, false}, {1.5f, -1.5f, 0, 0}},
                             FanCase{3, {true, true, true, false}, {2.5f, 0, -2.5f, 0}},
                             FanCase{4, {true, true, true, true}, {4, 1.5f, -1.5f, -4}}}) {
        SCOPED_TRACE(c.amount);
        eng::Object* v = pooler->SpawnFromPool("IceLanceYeti", {0, 3, 0}, {});
        ASSERT_NE(v, nullptr);
        auto* lances = v->get<game::IceLances>();
        // The spawned volley already carries an amount from 1 to 4. The test checks that range,
        // then overwrites the amount before the spreading starts, so that each row runs with its
        // own.
        EXPECT_GE(lances->lanceAmount, 1);
        EXPECT_LE(lances->lanceAmount, 4);
        lances->lanceAmount = c.amount;
        for (const auto& l : lances->lance) EXPECT_EQ(l->sourceTransform.get(), &yeti->gameObject());
        // Stops just short of the 0.2 s wait: all four lances are still active at height 0,
        // whatever the amount.
        seconds(0.18);
        for (const auto& l : lances->lance) {
            EXPECT_TRUE(l->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(l->gameObject().localPosition().y, 0);
        }
        seconds(0.27);  // a quarter of a second of spreading
        for (int i = 0; i < 4; ++i) {
            eng::Object& o = lances->lance[i]->gameObject();
            EXPECT_EQ(o.activeSelf(), c.thrown[i]) << i;
            if (!c.thrown[i]) continue;
            // After 0.45 s in all, 0.25 s of spreading at 4 units a second makes 1 unit, or less
            // where the target is nearer: a lance bound for 1.5 has moved 1, one bound for 0 has
            // not moved. The tolerance of 0.08 is a little over one frame's step, 4 / 60 = 0.067.
            const float moved = std::min(1.0f, std::fabs(c.target[i]));
            EXPECT_NEAR(std::fabs(o.localPosition().y), moved, 0.08f) << i;
        }
        // The farthest target, 4 units away, takes one second of spreading. By now 1.25 s of it
        // have passed, so the thrown lances rest exactly at their targets.
        seconds(1.2);
        for (int i = 0; i < 4; ++i) {
            if (c.thrown[i]) {
                EXPECT_NEAR(lances->lance[i]->gameObject().localPosition().y, c.target[i], 1e-4) << i;
            }
        }
        v->setActive(false);
    }
}

TEST_F(YetiFight, AKickOnOneLanceStopsTheWholeVolleySpreading) {
    spawnYeti();
    stillClocks();
    eng::Object* v = pooler->SpawnFromPool("IceLanceYeti", {0, 3, 0}, {});
    auto* lances = v->get<game::IceLances>();
    lances->lanceAmount = 4;
    // This is 0.15 s into the spreading, about 0.6 units out, so the outer lances bound for 4 and
    // -4 are still on the move when the kick lands.
    seconds(0.35);
    game::IceLance& kicked = *lances->lance[3];
    kick(kicked.gameObject().position(), true);
    frames(2);
    ASSERT_TRUE(kicked.reflected);
    EXPECT_TRUE(lances->reflected);
    const float height = lances->lance[0]->gameObject().localPosition().y;
    // Without this, an unchanged height half a second later could simply mean that the lance had
    // already arrived.
    EXPECT_LT(height, 4);
    seconds(0.5);
    EXPECT_FLOAT_EQ(lances->lance[0]->gameObject().localPosition().y, height);
}

// `top` and `height` place the character; `fistHeight` and `degrees` are where and how far turned
// the fist must appear.
struct FistCase {
    bool top;
    float height;
    float fistHeight, degrees;
};

TEST_F(YetiFight, AFistComesOutOfTheFloorOrCeilingAtTheCharactersPlaceByItsSideAndHeight) {
    spawnYeti();
    stillClocks();
    // The rows straddle the limits 5 and -5, and a height exactly on the limit counts as the lower
    // side in both worlds: 5 gives a fist at 3.78 and 5.01 one at 7.728, while -5 gives -7.728 and
    // -4.99 gives -3.78.
    for (const FistCase& c : {FistCase{false, 5, 3.78f, 180}, FistCase{false, 5.01f, 7.728f, 0},
                              FistCase{false, 1, 3.78f, 180}, FistCase{true, -5, -7.728f, 180},
                              FistCase{true, -4.99f, -3.78f, 0}, FistCase{true, -1, -3.78f, 0}}) {
        SCOPED_TRACE(std::to_string(c.top) + " at " + std::to_string(c.height));
        standCharacter({-4, c.height, 0}, c.top);
        yeti->punchTime = 0;
        frames(1);
        // Overwrites the wait the Yeti has just drawn for its next punch, so that no second fist
        // joins this one.
        yeti->punchTime = 1000;
        eng::Object* fist = outCopy("IcePunch");
        ASSERT_NE(fist, nullptr);
        EXPECT_NEAR(fist->position().x, -4, 1e-4);
        EXPECT_NEAR(fist->position().y, c.fistHeight, 1e-4);
        // The absolute value makes -180 equal to 180, and the remainder folds a full turn of 360
        // onto 0.
        const float turn = std::fmod(std::fabs(fist->eulerAngles().z), 360.0f);
        EXPECT_NEAR(turn, c.degrees, 0.01);
        fist->setActive(false);
    }
}

TEST_F(YetiFight, AFistSoundsItsPunchAndReturnsToItsPoolAtTheEndOfItsClip) {
    spawnYeti();
    stillClocks();
    yeti->punchTime = 0;
    frames(1);
    yeti->punchTime = 1000;
    eng::Object* fist = outCopy("IcePunch");
    ASSERT_NE(fist, nullptr);
    // The fist is already out but still silent; its sound comes later in the clip.
    EXPECT_FALSE(playing("YetiPunch"));
    ASSERT_TRUE(runUntil([&] { return playing("YetiPunch"); }, 2));
    const double punched = now();
    ASSERT_TRUE(runUntil([&] { return !fist->activeSelf(); }, 3));
    EXPECT_GT(now() - punched, 0.3);  // the player sees where it comes, then it stays out a moment
}

TEST_F(YetiFight, OnlyEmptyBatSlotsAreRefilledAndFourLivingBatsMeanNoNewBat) {
    spawnYeti();
    stillClocks();
    yeti->batTime = 0;
    frames(1);
    ASSERT_EQ(livingBats(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(yeti->bats[i]->parent(), root);
        const eng::Vec3 at = yeti->bats[i]->localPosition();
        EXPECT_NEAR(at.x, Yeti::kBatSlots[i].x, 1e-4);
        EXPECT_NEAR(at.y, Yeti::kBatSlots[i].y, 1e-4);
    }
    EXPECT_GE(yeti->batTime, 4);
    EXPECT_LE(yeti->batTime, 7);
    // Kept to compare identity after the refill: slots 0, 1 and 3 must still hold these very bats,
    // not new ones in the same places.
    const std::array<eng::Object*, 4> first{yeti->bats[0].get(), yeti->bats[1].get(), yeti->bats[2].get(),
                                            yeti->bats[3].get()};
    const size_t children = root->childCount();
    yeti->batTime = 0;
    frames(1);
    EXPECT_EQ(root->childCount(), children);
    // A bat that dies takes only its own root; its slot reads as empty and is the only one refilled.
    auto* batHealth = first[2]->getInChildren<game::EnemyHealth>(true);
    ASSERT_NE(batHealth, nullptr);
    batHealth->TakeDamage(100);
    // The dead bat does not have to vanish at once; its slot is watched for up to six seconds
    // until it reads as empty.
    ASSERT_TRUE(runUntil([&] { return !yeti->bats[2]; }, 6));
    EXPECT_EQ(livingBats(), 3u);
    yeti->batTime = 0;
    frames(1);
    ASSERT_EQ(livingBats(), 4u);
    for (size_t i : {0u, 1u, 3u}) EXPECT_EQ(yeti->bats[i].get(), first[i]);
    EXPECT_NE(yeti->bats[2].get(), nullptr);
}

TEST_F(YetiFight, EveryVolleyAndEveryFistCostsItFiveAndItsClocksStandStillOnceItIsDead) {
    spawnYeti();
    stillClocks();
    auto* health = yeti->health.get();
    EXPECT_FLOAT_EQ(health->maxHealth, content::frozen_room::kYetiFullHealth);
    EXPECT_TRUE(health->isBoss);
    const float full = health->health;
    yeti->attackTime = 0;
    ASSERT_TRUE(runUntil([&] { return out("IceLanceYeti") > 0; }, 2));
    EXPECT_FLOAT_EQ(health->health, full - 5);
    // The new wait of 2 to 3 s may have ticked before this check; 0.05 allows for three frames at
    // 60 a second.
    EXPECT_GE(yeti->attackTime, 2 - 0.05f);
    EXPECT_LE(yeti->attackTime, 3);
    EXPECT_FALSE(yeti->attack);
    yeti->punchTime = 0;
    frames(1);
    EXPECT_FLOAT_EQ(health->health, full - 10);
    EXPECT_GE(yeti->punchTime, 5 - 0.05f);
    EXPECT_LE(yeti->punchTime, 7);

    // Health is set directly, without a blow; the Yeti has to notice the zero by itself in the
    // next frame.
    health->health = 0;
    frames(1);
    ASSERT_TRUE(yeti->BossDead);
    EXPECT_TRUE(stats->bossDead);
    EXPECT_TRUE(playing("YetiDeath"));
    const std::array<float, 3> clocks{yeti->attackTime, yeti->punchTime, yeti->batTime};
    seconds(3);
    // Compared exactly, so a single tick of any clock in the three seconds would show. The extra
    // parentheses keep the commas in the type and its braces from splitting the macro's arguments.
    EXPECT_EQ((std::array<float, 3>{yeti->attackTime, yeti->punchTime, yeti->batTime}), clocks);
}

TEST_F(YetiFight, ItsFirstWaitsAreLongerThanTheLaterOnes) {
    for (unsigned seed : {1u, 7u, 42u, 99u, 1234u}) {
        SCOPED_TRACE(seed);
        // Seeded before the spawn, because the first waits are drawn during it.
        world->random().setSeed(seed);
        spawnYeti();
        // Drawn at its first activation; a frame has run since.
        EXPECT_GE(yeti->attackTime, 3 - 0.02f);
        EXPECT_LE(yeti->attackTime, 4);
        // The 0.02 covers the one frame since the draw, about 0.017 s. First waits are 3 to 4 s
        // for the volley and 3 to 6 s for fist and bats; the tests above expect 2 to 3, 5 to 7 and
        // 4 to 7 afterwards.
        EXPECT_GE(yeti->punchTime, 3 - 0.02f);
        EXPECT_LE(yeti->punchTime, 6);
        EXPECT_GE(yeti->batTime, 3 - 0.02f);
        EXPECT_LE(yeti->batTime, 6);
        // Destroying the boss container takes the Yeti with it, so the next seed starts with a new
        // one.
        world->destroy(*root->parent());
        frames(1);
    }
}

TEST_F(YetiFight, WhenTheCharacterChangesWorldAfterAnAttackTheYetiLeavesAndComesBackOnItsSide) {
    spawnYeti();
    stillClocks();
    eng::Animator* anim = yeti->anim.get();
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(runUntil([&] { return anim->isInState("Idle"); }, 2));
    EXPECT_NEAR(yeti->gameObject().position().y, Yeti::kUpperHeight, 1e-4);
    struct Leg {
        bool top;
        float height;
    };
    // The order matters: the Yeti starts at the upper height, so the first leg takes it to the
    // mirrored world and the second brings it back. Each leg needs a real change of side.
    for (const Leg& leg : {Leg{true, Yeti::kLowerHeight}, Leg{false, Yeti::kUpperHeight}}) {
        SCOPED_TRACE(leg.top);
        standCharacter({-5, leg.top ? -2.0f : 2.0f, 0}, leg.top);
        // The Yeti follows after an attack, so the character's move alone is not what this leg
        // waits for.
        yeti->attackTime = 0;
        ASSERT_TRUE(runUntil([&] { return anim->isInState("Despawn"); }, 3));
        // It cannot be hit on its way.
        EXPECT_TRUE(runUntil([&] { return !yeti->bossCollider->enabled(); }, 0.1));
        // Together with the check above: the collider has to go off while the Yeti is still
        // leaving, not once it is gone.
        EXPECT_TRUE(anim->isInState("Despawn"));
        ASSERT_TRUE(runUntil([&] { return anim->isInState("Idle"); }, 3));
        // Holds off further attacks, so that the height, collider and side are read with the Yeti
        // at rest.
        yeti->attackTime = 1000;
        EXPECT_NEAR(yeti->gameObject().position().y, leg.height, 1e-4);
        EXPECT_TRUE(yeti->bossCollider->enabled());
        EXPECT_EQ(yeti->bossTop, leg.top);
    }
}
