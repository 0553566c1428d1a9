// The power-id families against the authored catalogue: a family that names ids the catalogue lacks,
// or a catalogue power outside every family, would cast nothing or be sold as the wrong tier.

#include "content/powers/power_catalogue.hpp"
#include "game/core/power_ids.hpp"

#include <gtest/gtest.h>

namespace ids = game::power_ids;

TEST(PowerIds, EveryTierOfEveryFamilyIsAnAuthoredPowerAndNothingElseIs) {
    int inFamilies = 0;
    for (const ids::Family& f : ids::kTieredFamilies)
        for (int tier = 1; tier <= ids::kTiers; ++tier) {
            const int id = f.idOfTier(tier);
            EXPECT_NE(content::findPower(id), nullptr) << id;
            EXPECT_EQ(f.tier(id), tier);
            ++inFamilies;
        }
    for (const game::Power& p : content::powerCatalogue()) {
        int families = 0;
        for (const ids::Family& f : ids::kTieredFamilies) families += f.holds(p.id);
        EXPECT_EQ(families, p.id == ids::kEmptySpell ? 0 : 1) << p.id;
    }
    EXPECT_EQ(int(content::powerCatalogue().size()), inFamilies + 1);  // and the empty spell
}

TEST(PowerIds, TapsHoldsAndTopTiersSplitTheIdsAsTheButtonsAndAchievementsExpect) {
    struct Case {
        int id;
        bool tap, hold, top;
    };
    for (const Case c : {Case{1, true, false, false}, Case{4, true, false, true}, Case{14, true, false, true},
                         Case{23, true, false, false}, Case{34, true, false, true}, Case{41, true, false, false},
                         Case{51, false, true, false}, Case{54, false, true, true}, Case{0, false, false, false},
                         Case{55, false, false, false}}) {
        EXPECT_EQ(ids::isTap(c.id), c.tap) << c.id;
        EXPECT_EQ(ids::isHold(c.id), c.hold) << c.id;
        EXPECT_EQ(ids::isTopTier(c.id), c.top) << c.id;
    }
}
