#include "content/powers/upgrade_tier_records.hpp"

#include "content/powers/power_catalogue.hpp"

namespace content {

namespace {

game::PowerTiers family(int firstId) {
    return {findPower(firstId), findPower(firstId + 1), findPower(firstId + 2), findPower(firstId + 3)};
}

}  // namespace

const game::UpgradeTiers& upgradeTierRecords() {
    static const game::UpgradeTiers tiers{family(1), family(11), family(21), family(31), family(51)};
    return tiers;
}

}  // namespace content
