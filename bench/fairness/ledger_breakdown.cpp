/*
 * Adds up the ledger rows of all outcomes by enemy and height, then prints one JSON line per
 * group. The map sorts the lines by enemy, then height, whatever order the seeds come in.
 */
#include "fairness/ledger_breakdown.hpp"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace fairness {

void printLedgerBreakdown(std::string_view family, const std::vector<Outcome>& outcomes) {
    struct Counts {
        int shown = 0, inReach = 0, hit = 0;
    };
    std::map<std::pair<std::string, float>, Counts> rows;
    for (const Outcome& o : outcomes)
        for (int i = 0; i < o.ledgerRows; ++i) {
            const LedgerRow& r = o.ledger[static_cast<size_t>(i)];
            // Heights group by exact value: 1.21 and 1.24 make two rows, though both print as 1.2.
            Counts& c = rows[{r.enemy, r.height}];
            c.shown += r.shown;
            c.inReach += r.inReach;
            c.hit += r.hit;
        }
    // The share is of enemies in reach, not shown: 3 hit of 4 gives 0.750, and none in reach gives
    // 0.
    for (const auto& [key, c] : rows)
        std::printf("{\"family\": \"%.*s\", \"enemy\": \"%s\", \"height\": %.1f, \"shown\": %d, \"in_reach\": %d, "
                    "\"hit\": %d, \"hit_share\": %.3f}\n",
                    static_cast<int>(family.size()), family.data(), key.first.c_str(), key.second, c.shown, c.inReach,
                    c.hit, c.inReach > 0 ? static_cast<double>(c.hit) / c.inReach : 0.0);
    std::fflush(stdout);
}

}  // namespace fairness
