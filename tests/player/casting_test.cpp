// Casting from the character's entry points: what each gate refuses, what each cast pays, and how a
// hold runs and ends.

#include "player/casting_fixture.hpp"

#include "game/player/hold_button.hpp"
#include "support/log_capture.hpp"

namespace playertest {
namespace {

class Casting : public CastingFixture {};

TEST_F(Casting, ATapWithExactlyTheManaItCostsCastsAndEmptiesTheBar) {
    // The light tap is charged to the dark bar at the dark power's price, so 5 is the exact amount
    // needed and the light power's 2 plays no part.
    buildCasting(power(1, 2), power(11, 5));
    mana->CurrentDarkMana = 5;
    cha->LightPower();
    EXPECT_EQ(activeCopies("CarrotMissle").size(), 1u);
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 0);
}

TEST_F(Casting, ATapShortOfManaCastsNothingAndTakesNothing) {
    buildCasting(power(1, 2), power(11, 5));
    mana->CurrentDarkMana = 4.99f;
    cha->LightPower();
    EXPECT_TRUE(activeCopies("CarrotMissle").empty());
    // A refused tap must not leave this set, or the next tap would be turned away as if a cast
    // were still running.
    EXPECT_FALSE(cha->isUsingPower);
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 4.99f);
}

// Each bar is drained by the other colour's casts, by the amount its own colour's power names.
TEST_F(Casting, PaymentIsCrosswise) {
    buildCasting(power(1, 2), power(21, 7));
    cha->LightPower();
    // The light tap takes the dark power's 7 from the dark bar, leaving 23. The dark tap below
    // takes the light power's 2 from the light bar, leaving 28.
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 30 - 7);
    EXPECT_FLOAT_EQ(mana->CurrentLightMana, 30);
    // Ends the light cast, which would otherwise still be running when the dark one is tried.
    cha->ResetUsingPower();
    cha->DarkPower();
    EXPECT_FLOAT_EQ(mana->CurrentLightMana, 30 - 2);
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 30 - 7);
}

TEST_F(Casting, ACastStillRunningRefusesTheNextTapUntilItsHookEndsIt) {
    buildCasting(power(1, 1), power(11, 1));
    cha->LightPower();
    cha->LightPower();
    EXPECT_EQ(activeCopies("CarrotMissle").size(), 1u);
    // Two taps, one payment: 30 - 1 = 29. The refused tap costs nothing.
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 29);
    cha->ResetUsingPower();
    cha->LightPower();
    EXPECT_EQ(activeCopies("CarrotMissle").size(), 2u);
}

TEST_F(Casting, SilenceRefusesEveryCast) {
    buildCasting(power(1, 1), power(52, 1));
    cha->silenced = true;
    cha->LightPower();
    // A dark hold runs only in the mirrored world. Without the move, the world check would refuse
    // it and the test would say nothing about silence.
    toMirroredWorld();
    frames(1);
    cha->DarkPowerHold();
    EXPECT_TRUE(activeCopies("CarrotMissle").empty());
    EXPECT_FALSE(cha->HoldPower);
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 30);
    EXPECT_FLOAT_EQ(mana->CurrentLightMana, 30);
}

// Taps are kept to their world by the HUD; holds test the world themselves.
TEST_F(Casting, AHoldOnlyRunsInItsOwnWorld) {
    buildCasting(power(51, 1), power(52, 1));
    cha->DarkPowerHold();
    EXPECT_FALSE(cha->HoldPower);
    cha->LightPowerHold();
    EXPECT_TRUE(cha->HoldPower);
    EXPECT_TRUE(cha->isUsinglaserLight);
    toMirroredWorld();
    frames(1);
    // The hold was running before the move. Calling it again in the other world does not keep it
    // alive: HoldPower ends up false.
    cha->LightPowerHold();
    EXPECT_FALSE(cha->HoldPower);
}

TEST_F(Casting, AMissingPoolAbortsTheCastWithNoManaTaken) {
    testing_support::LogCapture log;
    // The light power's pool is left out. The dark power costs 4, so a wrongly taken payment would
    // show as 26.
    buildCasting(power(1, 1), power(31, 4), {"CarrotMissle"});
    cha->LightPower();
    EXPECT_TRUE(log.contains("pool With Tag: CarrotMissle doesn't exist"));
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 30);
    EXPECT_FALSE(cha->isUsingPower);  // the next tap may try again
}

TEST_F(Casting, AnUnknownIdOnlyLogsAndStillCosts) {
    testing_support::LogCapture log;
    buildCasting(power(99, 1), power(11, 3));
    cha->LightPower();
    EXPECT_TRUE(log.contains("spell error"));
    // Unlike a missing pool, an id with no spell does not stop the payment: 30 - 3 = 27.
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 27);
}

TEST_F(Casting, ALaserTappedDoesNothingButCosts) {
    buildCasting(power(51, 1), power(11, 3));
    // Power 51 is a laser, and lasers run from the hold calls. A tap must start neither the beam
    // nor its sound.
    cha->LightPower();
    EXPECT_FALSE(cha->HoldPower);
    EXPECT_FALSE(cha->LaserSFXPlaying);
}

struct PoisonCase {
    // Becomes the end of the gtest test name, so it must be unique and made of letters and digits,
    // without spaces.
    const char* name;
    bool light;
    bool absorb;
    bool enoughMana;
    int heartsLost;
};

class PoisonOnCast : public CastingFixture, public ::testing::WithParamInterface<PoisonCase> {};

// The poison is spent by the cast whether or not the cast goes off; only the light tap spares the heart
// while a healing shield is up.
TEST_P(PoisonOnCast, SpendsThePoison) {
    const PoisonCase& c = GetParam();
    buildCasting(power(1, 1), power(21, 1));
    // Both bars are emptied, since a light tap is paid from the dark bar and a dark tap from the
    // light one.
    if (!c.enoughMana) mana->CurrentDarkMana = mana->CurrentLightMana = 0;
    cha->ShieldHealthAbsorb = c.absorb;
    cha->isPoisoned = true;
    cha->poisonTime = 5;
    const int before = cha->Health;
    if (c.light)
        cha->LightPower();
    else
        cha->DarkPower();
    EXPECT_EQ(before - cha->Health, c.heartsLost);
    EXPECT_FALSE(cha->isPoisoned);
}

INSTANTIATE_TEST_SUITE_P(Casting, PoisonOnCast,
                         ::testing::Values(PoisonCase{"LightTap", true, false, true, 1},
                                           PoisonCase{"LightTapWithHealingShield", true, true, true, 0},
                                           PoisonCase{"DarkTapWithHealingShield", false, true, true, 1},
                                           PoisonCase{"RefusedLightTap", true, false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Casting, AHoldWithOnePointLeftRunsOneMoreFrame) {
    buildCasting(power(51, 30), power(11, 30));
    // Exactly 1 is the least a hold runs on, whatever the power's price of 30. The call still
    // takes its share, which puts the bar below 1, where the next test shows a hold stopping.
    mana->CurrentDarkMana = 1.0f;
    cha->LightPowerHold();
    EXPECT_TRUE(cha->HoldPower);
    EXPECT_LT(mana->CurrentDarkMana, 1.0f);
}

TEST_F(Casting, AHoldBelowOnePointStopsAndTheControlMustBePressedAgain) {
    buildCasting(power(51, 30), power(11, 30));
    // Nothing hands the control to the character, so it has to be reached through the scene. Keep
    // these names and their nesting as they are.
    eng::Object& ui = world->create("UI");
    eng::Object& hud = world->create("HUD", &ui);
    eng::Object& powersHud = world->create("PowersHud", &hud);
    eng::Object& slot = world->create("Power", &powersHud);
    auto& control = world->create("Power Light", &slot).add<game::HoldButton>();
    control.pointerDown = true;
    cha->LightPowerHold();
    ASSERT_TRUE(cha->HoldPower);
    mana->CurrentDarkMana = 0.99f;
    cha->LightPowerHold();
    EXPECT_FALSE(cha->HoldPower);
    EXPECT_FALSE(cha->LaserSFXPlaying);
    // The stop also lifts the finger from the control. Left down, it would go on asking for the
    // hold as soon as the bar allowed it.
    EXPECT_FALSE(control.pointerDown);
    // The call that stops the hold takes nothing.
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 0.99f);
}

TEST_F(Casting, NeitherBarRefillsWhileABeamIsHeld) {
    buildCasting(power(51, 1), power(11, 1));
    mana->DarkManaRegen = mana->LightManaRegen = 5;
    // At 10 of 30 both bars have room to refill, so a bar that stays put is being held back and is
    // not simply full.
    mana->CurrentDarkMana = mana->CurrentLightMana = 10;
    cha->LightPowerHold();
    frames(30);
    EXPECT_FLOAT_EQ(mana->CurrentLightMana, 10);  // the bar of this world
    // Only the single LightPowerHold call is charged: a price of 1 for a sixtieth of a second. The
    // thirty frames after it neither charge nor refill the bar.
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 10 - 1.0f / 60);
    cha->LightPowerHoldStop();
    frames(1);
    EXPECT_GT(mana->CurrentLightMana, 10);
}

}  // namespace
}  // namespace playertest
