#pragma once
// The enemy ledger of many seeds split by enemy and by the height it showed at: which enemies a family
// strikes and which it only meets, one JSON line a row (`--breakdown`, see bench/README.md).

#include "fairness/stage_run.hpp"

#include <string_view>
#include <vector>

namespace fairness {

void printLedgerBreakdown(std::string_view family, const std::vector<Outcome>& outcomes);

}  // namespace fairness
