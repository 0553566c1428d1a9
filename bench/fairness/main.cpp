// The fairness benchmark: one stage of one level played by every scripted player family over many
// seeds, one JSON line per family (see bench/README.md).

#include "fairness/ledger_breakdown.hpp"
#include "fairness/player_families.hpp"
#include "fairness/seed_fanout.hpp"
#include "fairness/stage_run.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the command line asks for, with the defaults. `jobs` stays 0 only when not given, since the
// option itself accepts 1 to 64.
struct Options {
    fairness::StageSetup setup;
    int seeds = 50;
    uint64_t firstSeed = 1;
    int jobs = 0;
    std::vector<std::string> families;
    std::string tracePath;
    bool breakdown = false;
};

// Never returns, so the checks in `parse` need no error path of their own: code after a failed
// check does not run.
[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "fairness: %s\n"
                 "usage: fairness [--level N] [--stage 1|2|3] [--seeds N] [--first-seed N] [--jobs N]\n"
                 "                [--light ID] [--dark ID] [--hearts N] [--light-mana N] [--dark-mana N]\n"
                 "                [--max-seconds S] [--assets DIR] [--trace FILE] [--immortal] [--breakdown]\n"
                 "                [--family NAME]...\n",
                 why);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    // Set before the loop so that --assets can replace it.
    o.setup.assetDir = STARHOLLOW_ASSET_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The two switches are handled before a value is fetched; otherwise they would swallow the
        // argument after them.
        if (a == "--immortal") {
            o.setup.immortal = true;
            continue;
        }
        if (a == "--breakdown") {
            o.breakdown = true;
            continue;
        }
        if (i + 1 >= argc) usage(("missing value after " + a).c_str());
        const char* v = argv[++i];
        char* end = nullptr;
        // Every value is tried as a number, even a path or a name; the result matters only to
        // options that call `whole`.
        const long n = std::strtol(v, &end, 10);
        const bool number = end && *end == '\0' && end != v;
        // Both bounds are included, and each range used below fits an int, so the cast loses
        // nothing. Text such as "12x" is refused because strtol stops before its end. A number too
        // big for long is clamped to the largest long, which lies above each `hi`.
        auto whole = [&](long lo, long hi) {
            if (!number || n < lo || n > hi) usage(("bad value for " + a).c_str());
            return static_cast<int>(n);
        };
        if (a == "--level") o.setup.level = whole(1, 6);
        else if (a == "--stage") o.setup.stage = whole(1, 3);
        else if (a == "--seeds") o.seeds = whole(1, 100000);
        else if (a == "--first-seed") o.firstSeed = static_cast<uint64_t>(whole(0, 1L << 30));
        else if (a == "--jobs") o.jobs = whole(1, 64);
        else if (a == "--light") o.setup.gear.light = whole(1, 54);
        else if (a == "--dark") o.setup.gear.dark = whole(1, 54);
        else if (a == "--hearts") o.setup.gear.hearts = whole(1, 12);
        else if (a == "--light-mana") o.setup.gear.lightMana = whole(1, 1000);
        else if (a == "--dark-mana") o.setup.gear.darkMana = whole(1, 1000);
        else if (a == "--max-seconds") o.setup.maxSeconds = whole(10, 3600);
        else if (a == "--assets") o.setup.assetDir = v;
        else if (a == "--trace") o.tracePath = v;
        else if (a == "--family") {
            // Builds the family once just to test the name, so a misspelt one ends the run before
            // any stage is played.
            if (!fairness::makeFamily(v)) usage(("no family named " + std::string(v)).c_str());
            o.families.emplace_back(v);
        } else usage(("unknown option " + a).c_str());
    }
    // With no --family given, every known family plays.
    if (o.families.empty())
        for (std::string_view f : fairness::familyNames()) o.families.emplace_back(f);
    return o;
}

// Passes a maker instead of a finished family, so players can be built inside playSeeds. The maker
// refers to `family` and is good only while this call lasts.
std::vector<fairness::Outcome> playAll(const Options& o, const std::string& family) {
    return fairness::playSeeds(o.setup, {o.seeds, o.firstSeed, o.jobs, o.tracePath},
                               [&family] { return fairness::makeFamily(family); });
}

// Gives text, so that a report field can hold either a number or the word null through the same
// %s.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

// With no values the answer is null, since a mean of 0 would read as a real time of zero seconds.
std::string meanOrNull(const std::vector<double>& values) {
    if (values.empty()) return "null";
    double sum = 0;
    for (double v : values) sum += v;
    return number(sum / static_cast<double>(values.size()));
}

// Takes a copy because it sorts. An even count averages the middle two: 1, 2, 4, 10 gives 3, while
// 1, 2, 10 gives 2.
std::string medianOrNull(std::vector<double> values) {
    if (values.empty()) return "null";
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return number(n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Sums all seeds of one family into a single JSON line. The totals are doubles so that the
// divisions keep their fractions, and the yes-or-no results add 0 or 1: 30 runs of 50 that reached
// the end print as 0.600.
void report(const Options& o, const std::string& family, const std::vector<fairness::Outcome>& all) {
    const double n = static_cast<double>(all.size());
    double reached = 0, died = 0, hearts = 0, kills = 0, minutes = 0, shown = 0, reach = 0, hit = 0, casts = 0, beaten = 0;
    double tokensShown = 0, tokensInReach = 0, tokensTaken = 0;
    bool fight = false;
    std::vector<double> deaths, bossTimes;
    for (const fairness::Outcome& r : all) {
        reached += r.reachedEnd;
        died += r.died;
        hearts += r.heartsLeft;
        kills += r.kills;
        // Rates divide total by total, so long runs weigh more: 10 kills in 1 minute and 10 in 4
        // give 4 a minute, not the 6.25 that averaging the two rates would give.
        minutes += r.playedSeconds / 60;
        shown += r.enemiesShown;
        reach += r.enemiesInReach;
        hit += r.enemiesHit;
        casts += r.casts;
        beaten += r.bossBeaten;
        // One seed with a fight is enough to add the fight's fields to the line.
        fight = fight || r.fight;
        tokensShown += r.tokensShown;
        tokensInReach += r.tokensInReach;
        tokensTaken += r.tokensTaken;
        // Only runs that ended in death give a death time, and only won fights give a boss time,
        // so the other runs cannot pull the averages.
        if (r.died) deaths.push_back(r.deathTime);
        if (r.bossBeaten) bossTimes.push_back(r.bossSeconds);
    }
    const fairness::Gear& g = o.setup.gear;
    std::printf(
        "{\"family\": \"%s\", \"level\": %d, \"stage\": %d, \"seeds\": %d, \"gear\": {\"light\": %d, \"dark\": %d, "
        "\"hearts\": %d, \"light_mana\": %d, \"dark_mana\": %d}, \"reached_end\": %s, \"hearts_left\": %s, "
        "\"death_time_s\": %s, \"kills_per_min\": %s, \"enemies_shown\": %d, \"enemies_in_reach\": %d, \"enemies_hit_share\": %s, "
        "\"enemies_hit_of_shown\": %s, \"casts_per_min\": %s%s",
        family.c_str(), o.setup.level, o.setup.stage, static_cast<int>(n), g.light, g.dark, g.hearts, g.lightMana,
        g.darkMana, number(n ? reached / n : 0).c_str(), number(n ? hearts / n : 0).c_str(),
        meanOrNull(deaths).c_str(), number(minutes > 0 ? kills / minutes : 0).c_str(), static_cast<int>(shown),
        static_cast<int>(reach), number(reach > 0 ? hit / reach : 0).c_str(), number(shown > 0 ? hit / shown : 0).c_str(),
        number(minutes > 0 ? casts / minutes : 0).c_str(),
        o.setup.immortal ? ", \"immortal\": true" : "");
    // The token shares form a chain: in reach out of shown, then taken out of in reach. With 10
    // shown, 5 in reach and 4 taken they print 0.500 and 0.800.
    if (fight)
        std::printf(", \"tokens_shown\": %d, \"tokens_in_reach_share\": %s, \"tokens_taken_share\": %s",
                    static_cast<int>(tokensShown), number(tokensShown > 0 ? tokensInReach / tokensShown : 0).c_str(),
                    number(tokensInReach > 0 ? tokensTaken / tokensInReach : 0).c_str());
    // Stage 3 prints the boss fields even when no seed got to a fight; the times are then null if
    // no boss was beaten.
    if (o.setup.stage == 3 || fight)
        std::printf(", \"boss_beaten\": %s, \"boss_time_s\": %s, \"boss_time_median_s\": %s",
                    number(n ? beaten / n : 0).c_str(), meanOrNull(bossTimes).c_str(), medianOrNull(bossTimes).c_str());
    std::printf("}\n");
    // Sends the line out at once, so a long run piped to a file shows each family as it finishes.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    // Families play one after another, and each is reported before the next starts, so its
    // breakdown lines follow directly after its own summary.
    for (const std::string& family : o.families) {
        const std::vector<fairness::Outcome> all = playAll(o, family);
        report(o, family, all);
        if (o.breakdown) fairness::printLedgerBreakdown(family, all);
    }
    return 0;
}
