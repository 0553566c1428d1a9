/*
 * Gathers four catalogue records for each of five weapon families into one table that callers
 * share.
 */
#include "content/powers/upgrade_tier_records.hpp"

#include "content/powers/power_catalogue.hpp"
#include "game/core/power_ids.hpp"

namespace content {

namespace {

game::PowerTiers family(game::power_ids::Family f) {
    return {findPower(f.idOfTier(1)), findPower(f.idOfTier(2)), findPower(f.idOfTier(3)), findPower(f.idOfTier(4))};
}

}  // namespace

const game::UpgradeTiers& upgradeTierRecords() {
    namespace ids = game::power_ids;
    // Built on the first call and then kept; its pointers stay good because the catalogue's
    // records live for the whole process.
    static const game::UpgradeTiers tiers{family(ids::kCarrot), family(ids::kEarShield), family(ids::kRadish),
                                          family(ids::kKick), family(ids::kLaser)};
    return tiers;
}

}  // namespace content
