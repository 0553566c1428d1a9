// Buying the next tier of a family is never a step down: it deals at least as much per cast (per second
// for the beam, in either world), and the families that deal no damage cast for no more mana.

#include "content/powers/power_catalogue.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kPulsesPerSecond = 10;  // the tier-3 light beam's damage ticks

// Missiles per cast, by tier, as the casts fire them.
constexpr int kCarrots[] = {1, 1, 1, 2};
constexpr int kRadishes[] = {1, 2, 3, 3};

float beamPerSecond(const game::Power& p, bool light) {
    const int tier = p.id % 10;
    if (tier == 3 && light) return p.Damage * kPulsesPerSecond;
    const bool whole = tier == 4 || tier == 3;
    return (whole ? std::floor(p.Damage) : p.Damage) * kFramesPerSecond;
}

const game::Power& tierOf(int family, int tier) {
    const game::Power* p = content::findPower(family + tier);
    if (!p) throw std::runtime_error("no power " + std::to_string(family + tier));
    return *p;
}

}  // namespace

TEST(PowerTiers, MissilesHitAtLeastAsHardPerCastAsTheTierBelow) {
    for (auto [family, missiles] : {std::pair{0, kCarrots}, std::pair{20, kRadishes}}) {
        for (int tier = 2; tier <= 4; ++tier) {
            SCOPED_TRACE(family + tier);
            EXPECT_GE(tierOf(family, tier).Damage * missiles[tier - 1], tierOf(family, tier - 1).Damage * missiles[tier - 2]);
        }
    }
}

TEST(PowerTiers, TheBeamBurnsAtLeastAsMuchPerSecondInBothWorlds) {
    for (bool light : {true, false}) {
        for (int tier = 2; tier <= 4; ++tier) {
            SCOPED_TRACE((light ? "light tier " : "dark tier ") + std::to_string(tier));
            EXPECT_GE(beamPerSecond(tierOf(50, tier), light), beamPerSecond(tierOf(50, tier - 1), light));
        }
    }
}

TEST(PowerTiers, ShieldsAndKicksCastForNoMoreManaThanTheTierBelow) {
    for (int family : {10, 30}) {
        for (int tier = 2; tier <= 4; ++tier) {
            SCOPED_TRACE(family + tier);
            EXPECT_LE(tierOf(family, tier).mana, tierOf(family, tier - 1).mana);
        }
    }
}
