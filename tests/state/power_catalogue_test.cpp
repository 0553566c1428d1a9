/*
 * Checks the power catalogue as data and the values a first run takes from it. One test walks the
 * records for unique ids, filled-in texts, sane ranges and existing icon files, then pins the
 * exact set of ids. The others look powers up by id, comparing neighbouring tiers and measuring
 * the starting powers against the starting mana. Adding or removing a power therefore means
 * changing the id set here too.
 */
#include "content/powers/power_catalogue.hpp"

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "content/state/game_state.hpp"

TEST(PowerCatalogue, HoldsEveryPowerIdOnceWithCompleteRecords) {
    std::set<int> ids;
    for (const auto& p : content::powerCatalogue()) {
        SCOPED_TRACE(p.id);
        EXPECT_TRUE(ids.insert(p.id).second) << "id used twice";
        EXPECT_FALSE(p.name.empty());
        EXPECT_FALSE(p.Español_Name.empty());
        EXPECT_FALSE(p.description.empty());
        EXPECT_FALSE(p.Español_Description.empty());
        EXPECT_GE(p.Rarity, 1);
        EXPECT_LE(p.Rarity, 4);
        EXPECT_GE(p.Cost, 0);
        EXPECT_GE(p.mana, 0);
        // Every icon is a sprite the assets provide.
        for (const auto& icon : {p.iconLight, p.iconDark})
            EXPECT_TRUE(std::filesystem::exists(std::string(STARHOLLOW_ASSET_DIR) + "/sprites/" + icon + ".svg")) << icon;
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34, 41, 51, 52, 53, 54}));
    // 44 falls in the gap between 41 and 51, so the lookup must return null for an id without a
    // record.
    EXPECT_EQ(content::findPower(44), nullptr);
    EXPECT_EQ(content::findPower(53)->id, 53);
}

TEST(PowerCatalogue, TiersGrowWithinEachFamily) {
    // An id is family plus tier: family 20 at tier 3 compares 22 with 23. Family 40 is left out
    // because 41 is its sole member.
    for (int family : {0, 10, 20, 30, 50}) {
        for (int tier = 2; tier <= 4; ++tier) {
            SCOPED_TRACE(family + tier);
            const auto* lower = content::findPower(family + tier - 1);
            const auto* higher = content::findPower(family + tier);
            EXPECT_GT(higher->Cost, lower->Cost);
            EXPECT_GT(higher->Rarity, lower->Rarity);
        }
    }
}

TEST(PowerCatalogue, StartingPowersAreAffordableOnAFirstRun) {
    game::GameStats stats;
    content::applyFirstStartValues(stats);
    ASSERT_TRUE(stats.originalLightPower && stats.originalDarkPower);
    // A full bar casts the starting power several times in either world: the missile often, the
    // one-second shield a handful of times.
    EXPECT_GE(stats.totalDarkMana / stats.originalLightPower->mana, 8);
    // The pairing is crossed: the light power is measured against dark mana, and the dark power
    // against light mana.
    EXPECT_GE(stats.totalLightMana / stats.originalDarkPower->mana, 5);
    EXPECT_EQ(stats.originalLightPower->id, 1);   // carrot missile, tier 1
    EXPECT_EQ(stats.originalDarkPower->id, 11);   // ear shield, tier 1
    EXPECT_GT(stats.originalLightPower->Damage, 0);
    EXPECT_EQ(stats.SaveCurrentHearts, stats.numOfHearts);
    for (const auto* p : stats.UnlockedPowers) EXPECT_NE(p, nullptr);
}
