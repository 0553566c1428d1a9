// The mana bars: start-up from the run, refill by world and rune, and what the sliders and labels show.

#include "player/casting_fixture.hpp"

#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace playertest {
namespace {

class ManaBars : public CastingFixture {};

TEST_F(ManaBars, StartFullWithThePowersCosts) {
    stats->totalLightMana = 40;
    // Stats and references are filled in before endBuild, so the bar finds them when it starts;
    // the values checked after the first frame are copied from the run's stats.
    world->beginBuild();
    eng::Object& bar = world->create("ManaBar");
    bar.tag = "ManaBar";
    auto& m = bar.add<game::ManaHandle>();
    auto& darkBar = world->create("Dark", &bar).add<eng::Slider>();
    auto& label = world->create("Label", &bar).add<eng::Text>();
    m.DarkManaBar = &darkBar;
    m.DarkManaQuantityDisplay = &label;
    const game::Power& light = power(1, 2.5f);
    const game::Power& dark = power(11, 6);
    stats->powerLight = &light;
    stats->powerDark = &dark;
    stats->totalDarkMana = 25;
    world->endBuild();
    frames(1);
    EXPECT_FLOAT_EQ(m.LightMana, 40);
    EXPECT_FLOAT_EQ(m.CurrentDarkMana, 25);
    EXPECT_FLOAT_EQ(m.DarkManaUsed, 6);
    EXPECT_FLOAT_EQ(m.LightManaUsed, 2.5f);
    EXPECT_FLOAT_EQ(darkBar.maxValue(), 25);
    // The slider takes the fraction as it is, while the label cuts it off instead of rounding: 7.9
    // reads "7".
    m.CurrentDarkMana = 7.9f;
    frames(1);
    EXPECT_FLOAT_EQ(darkBar.value(), 7.9f);
    EXPECT_EQ(label.text, "7");
}

// Each bar refills in the other world only: the light bar in the normal world, the dark in the mirrored.
TEST_F(ManaBars, EachBarRefillsOnlyInItsWorld) {
    buildCasting(power(1, 1), power(11, 1));
    mana->DarkManaRegen = mana->LightManaRegen = 6;
    mana->CurrentDarkMana = mana->CurrentLightMana = 10;
    // Half a second at 6 per second adds 3, so the light bar goes from 10 to 13. After the flip it
    // must stay at 13 while the dark bar makes the same climb.
    frames(30);
    EXPECT_NEAR(mana->CurrentLightMana, 13, 1e-3);
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 10);
    toMirroredWorld();
    frames(30);
    EXPECT_NEAR(mana->CurrentDarkMana, 13, 1e-3);
    EXPECT_NEAR(mana->CurrentLightMana, 13, 1e-3);
}

TEST_F(ManaBars, TheRefillStopsAtTheCapacityAndABarBelowZeroRestsAtZero) {
    buildCasting(power(1, 1), power(11, 1));
    // One frame at 600 per second would add 10 and reach 39, so stopping at 30 shows the cap. The
    // dark bar does not refill in this world, so its rise from -0.4 to 0 comes from the lower
    // limit alone.
    mana->LightManaRegen = 600;
    mana->CurrentLightMana = 29;
    mana->CurrentDarkMana = -0.4f;
    frames(1);
    EXPECT_FLOAT_EQ(mana->CurrentLightMana, 30);
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, 0);
}

struct RuneCase {
    const char* name;
    game::Rune rune;
    float afterCast;    // dark bar after one tap from 30
    float afterRefill;  // light bar after half a second from 10 at 4 per second
};

class ManaRunes : public CastingFixture, public ::testing::WithParamInterface<RuneCase> {};

TEST_P(ManaRunes, ChangeWhatCastsCostAndHowFastBarsRefill) {
    const RuneCase& c = GetParam();
    stats->Rune2 = c.rune;
    // The two costs differ so that the result tells which one is charged: LightPower takes the
    // dark power's 5 from the dark bar, 30 - 5 = 25.
    buildCasting(power(1, 1), power(11, 5));
    cha->LightPower();
    EXPECT_FLOAT_EQ(mana->CurrentDarkMana, c.afterCast);
    // The rate is set after start-up, so the mana rune's doubling has to act during the refill: 10
    // + 4 * 0.5 = 12 without it, 10 + 8 * 0.5 = 14 with it.
    mana->LightManaRegen = 4;
    mana->CurrentLightMana = 10;
    frames(30);
    EXPECT_NEAR(mana->CurrentLightMana, c.afterRefill, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(ManaBars, ManaRunes,
                         ::testing::Values(RuneCase{"NoRune", game::Rune::Default, 25, 12},
                                           RuneCase{"SpellRuneCastsFree", game::Rune::SpellRune, 30, 12},
                                           RuneCase{"ManaRuneRefillsTwiceAsFast", game::Rune::ManaRune, 25, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playertest
