// Which tiers a weapon's upgrade level makes available to the store.

#include "content/powers/upgrade_tier_records.hpp"
#include "game/powers/upgrade_tiers.hpp"
#include "state/state_fixture.hpp"

#include "game/state/game_stats.hpp"

#include <gtest/gtest.h>

namespace {

// Keeps the order of the list, so the comparisons below check the order of unlocking as well as
// the ids.
std::vector<int> ids(const std::vector<const game::Power*>& powers) {
    std::vector<int> out;
    for (const game::Power* p : powers) out.push_back(p->id);
    return out;
}

struct TierCase {
    const char* name;
    // A pointer to member lets each row name the level field it sets, and one test body serves
    // every weapon.
    int game::GameStats::*level;
    int value;
    std::vector<int> added;
};

class UpgradeTiers : public statetest::StateFixture, public ::testing::WithParamInterface<TierCase> {};

TEST_P(UpgradeTiers, AddTheTiersTheLevelUnlocks) {
    const TierCase& c = GetParam();
    game::GameStats& stats = createState();
    // Drops whatever the new state already holds, so the list afterwards contains just what the
    // restore added.
    stats.UnlockedPowers.clear();
    stats.*c.level = c.value;
    game::restoreUnlockedTiers(stats, content::upgradeTierRecords());
    EXPECT_EQ(ids(stats.UnlockedPowers), c.added);
}

// Level n gives the tiers up to n, but the first carrot and ear shield tiers are left out: carrot
// level 3 adds 2 and 3, while radish level 2 adds both 21 and 22.
INSTANTIATE_TEST_SUITE_P(
    Powers, UpgradeTiers,
    ::testing::Values(TierCase{"CarrotLevel0", &game::GameStats::CarrotMissleLevel, 0, {}},
                      TierCase{"CarrotLevel1", &game::GameStats::CarrotMissleLevel, 1, {}},
                      TierCase{"CarrotLevel3", &game::GameStats::CarrotMissleLevel, 3, {2, 3}},
                      TierCase{"EarShieldLevel4", &game::GameStats::EarDefenceLevel, 4, {12, 13, 14}},
                      TierCase{"RadishLevel2", &game::GameStats::RadishMissleLevel, 2, {21, 22}},
                      TierCase{"KickLevel1", &game::GameStats::KickReflectLevel, 1, {31}},
                      TierCase{"LaserLevel4", &game::GameStats::MagicLaserLevel, 4, {51, 52, 53, 54}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradeTierRule, RestoringTwiceAddsNothingTwice) {
    game::GameStats stats;
    stats.RadishMissleLevel = 3;
    // Index 1 is the second tier, id 22.
    const game::Power* already = content::upgradeTierRecords().RadishMissleTiers[1];
    stats.UnlockedPowers = {already};
    game::restoreUnlockedTiers(stats, content::upgradeTierRecords());
    game::restoreUnlockedTiers(stats, content::upgradeTierRecords());
    // The power already held keeps its place in front; 21 and 23 are appended by the first call,
    // and the second finds all three present.
    EXPECT_EQ(ids(stats.UnlockedPowers), (std::vector<int>{22, 21, 23}));
}

TEST(UpgradeTierRule, TheNthTierCarriesTheFamilysNthId) {
    const game::UpgradeTiers& t = content::upgradeTierRecords();
    int first = 1;
    for (const game::PowerTiers* family :
         {&t.CarrotMissleTiers, &t.EarShieldTiers, &t.RadishMissleTiers, &t.KickReflectTiers, &t.MagicLaserTiers}) {
        for (int tier = 0; tier < 4; ++tier) {
            ASSERT_NE((*family)[size_t(tier)], nullptr);
            EXPECT_EQ((*family)[size_t(tier)]->id, first + tier);
        }
        // The first ids run 1, 11, 21, 31, 51: the step after the kicks skips the forties. The
        // families in the loop must stay in this order.
        first = first == 31 ? 51 : first + 10;
    }
}

}  // namespace
