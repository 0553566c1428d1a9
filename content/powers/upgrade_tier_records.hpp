#pragma once
// The menu's four tiers of each weapon family, taken from the power catalogue.

#include "game/powers/upgrade_tiers.hpp"

namespace content {

const game::UpgradeTiers& upgradeTierRecords();

}  // namespace content
