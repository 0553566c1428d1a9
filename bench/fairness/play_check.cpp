// A second opinion on a stage's fairness, from players the benchmark does not have: two who barely
// play, two who play at random in ways of their own, and one who only aims. It plays each over many
// seeds and checks what a new player would find: idle play loses the stage, sitting still is not safe
// even while casting, random play gets through often but not always, and casts land. One JSON line per family, then one per check; the exit status
// is 1 when a check fails (see bench/README.md).
//
// These players share nothing with the benchmark's families but the stage runner: their own timing,
// their own steering, their own idea of when to cast.

#include "fairness/ledger_breakdown.hpp"
#include "fairness/seed_fanout.hpp"
#include "fairness/stage_run.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using fairness::Intent;
using fairness::Player;
using fairness::View;

float between(std::mt19937& random, float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }
bool chance(std::mt19937& random, float p) { return between(random, 0, 1) < p; }

// Starts the stage with one hold of its own length, then puts the phone down.
class PhoneDown : public Player {
public:
    Intent decide(const View& view, std::mt19937& random) override {
        if (letGoAt_ < 0) letGoAt_ = between(random, 0.2f, 2.0f);
        return {view.time < letGoAt_, false};
    }

private:
    double letGoAt_ = -1;
};

// Never flies; keeps tapping the power button of whatever world it rests in.
class ButtonMasher : public Player {
public:
    Intent decide(const View& view, std::mt19937& random) override {
        if (view.time < nextTap_) return {};
        nextTap_ = view.time + between(random, 0.25f, 0.9f);
        return {false, true};
    }

private:
    double nextTap_ = 0;
};

// Every few tenths of a second tosses a coin for the finger and another for a cast.
class CoinFlipper : public Player {
public:
    Intent decide(const View& view, std::mt19937& random) override {
        if (view.time >= nextToss_) {
            nextToss_ = view.time + between(random, 0.15f, 0.35f);
            holding_ = chance(random, 0.47f);
            castNow_ = chance(random, 0.3f);
        } else {
            castNow_ = false;
        }
        return {holding_, castNow_};
    }

private:
    double nextToss_ = 0;
    bool holding_ = false, castNow_ = false;
};

// Picks a height at random now and then and drifts there, casting whenever it feels like it.
class Wanderer : public Player {
public:
    Intent decide(const View& view, std::mt19937& random) override {
        if (view.time >= nextPick_) {
            nextPick_ = view.time + between(random, 0.6f, 2.5f);
            height_ = between(random, 0.5f, 5.8f);
        }
        Intent intent;
        // A short look ahead on its own climb or fall keeps it from swinging far past the height.
        intent.hold = view.at.y + view.riseVelocity * 0.25f < height_;
        if (view.time >= nextCast_) {
            nextCast_ = view.time + between(random, 0.3f, 1.2f);
            intent.cast = true;
        }
        return intent;
    }

private:
    double nextPick_ = 0, nextCast_ = 0;
    float height_ = 2;
};

// Flies level with the nearest enemy ahead in its own world and casts whenever it can; dodges nothing.
// An enemy is whatever the ledger counts, a pooled plant that touches as a shot does as well.
class Aimer : public Player {
public:
    Intent decide(const View& view, std::mt19937&) override {
        const fairness::Threat* nearest = nullptr;
        for (const fairness::Threat& t : view.threats)
            if (t.enemy() && t.at.y > 0 && t.at.x > view.at.x + 1 && (!nearest || t.at.x < nearest->at.x)) nearest = &t;
        const float height = nearest ? nearest->at.y : 2.0f;
        const bool level = nearest && std::abs(nearest->at.y - view.at.y) < nearest->half.y;
        return {view.at.y + view.riseVelocity * 0.25f < height, view.canCast && level};
    }
};

struct Family {
    const char* name;
    std::function<std::unique_ptr<Player>()> make;
};

const std::vector<Family>& families() {
    static const std::vector<Family> all = {
        {"phone-down", [] { return std::make_unique<PhoneDown>(); }},
        {"button-masher", [] { return std::make_unique<ButtonMasher>(); }},
        {"coin-flipper", [] { return std::make_unique<CoinFlipper>(); }},
        {"wanderer", [] { return std::make_unique<Wanderer>(); }},
        {"aimer", [] { return std::make_unique<Aimer>(); }},
    };
    return all;
}

struct Figures {
    double reached = 0;   // share of seeds that reached the end
    double hitShare = 0;  // share of the enemies in reach struck at least once
    double hitOfShown = 0;  // share of every enemy that appeared struck at least once
    double hearts = 0;    // hearts left, a death counting 0
    double inReach = 0;   // enemies that came in reach, over every seed
};

Figures summarise(const std::vector<fairness::Outcome>& all) {
    Figures f;
    double reach = 0, hit = 0, shown = 0;
    for (const fairness::Outcome& o : all) {
        shown += o.enemiesShown;
        f.reached += o.reachedEnd;
        f.hearts += o.heartsLeft;
        reach += o.enemiesInReach;
        hit += o.enemiesHit;
    }
    if (!all.empty()) {
        f.reached /= static_cast<double>(all.size());
        f.hearts /= static_cast<double>(all.size());
    }
    f.inReach = reach;
    f.hitShare = reach > 0 ? hit / reach : 0;
    f.hitOfShown = shown > 0 ? hit / shown : 0;
    return f;
}

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "play_check: %s\n"
                 "usage: play_check [--level N] [--stage 1|2|3] [--seeds N] [--first-seed N] [--jobs N]\n"
                 "                  [--light ID] [--dark ID] [--hearts N] [--light-mana N] [--dark-mana N]\n"
                 "                  [--max-seconds S] [--trace FILE] [--breakdown] [--family NAME]...\n",
                 why);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    fairness::StageSetup setup;
    setup.assetDir = STARHOLLOW_ASSET_DIR;
    fairness::SeedRange range;
    range.seeds = 100;
    bool breakdown = false;
    std::vector<std::string> only;  // --family: play just these, to trace one player's hearts; no checks then
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--breakdown") {
            breakdown = true;
            continue;
        }
        if (i + 1 >= argc) usage(("missing value after " + a).c_str());
        if (a == "--trace") {
            range.tracePath = argv[++i];
            continue;
        }
        if (a == "--family") {
            const std::string name = argv[++i];
            if (std::none_of(families().begin(), families().end(), [&](const Family& f) { return name == f.name; }))
                usage(("no player called " + name).c_str());
            only.push_back(name);
            continue;
        }
        char* end = nullptr;
        const long n = std::strtol(argv[++i], &end, 10);
        if (!end || *end != '\0' || n < 0) usage(("bad value for " + a).c_str());
        if (a == "--level" && n >= 1 && n <= 6) setup.level = static_cast<int>(n);
        else if (a == "--stage" && n >= 1 && n <= 3) setup.stage = static_cast<int>(n);
        else if (a == "--seeds" && n >= 1 && n <= 100000) range.seeds = static_cast<int>(n);
        else if (a == "--first-seed") range.firstSeed = static_cast<uint64_t>(n);
        else if (a == "--jobs" && n >= 1 && n <= 64) range.jobs = static_cast<int>(n);
        // The gear a player brings from the stores before, as the benchmark takes it.
        else if (a == "--light" && n >= 1 && n <= 54) setup.gear.light = static_cast<int>(n);
        else if (a == "--dark" && n >= 1 && n <= 54) setup.gear.dark = static_cast<int>(n);
        else if (a == "--hearts" && n >= 1 && n <= 12) setup.gear.hearts = static_cast<int>(n);
        else if (a == "--light-mana" && n >= 1 && n <= 1000) setup.gear.lightMana = static_cast<int>(n);
        else if (a == "--dark-mana" && n >= 1 && n <= 1000) setup.gear.darkMana = static_cast<int>(n);
        // A fight that ends only with its last boss needs longer than a timed stage.
        else if (a == "--max-seconds" && n >= 10 && n <= 3600) setup.maxSeconds = static_cast<double>(n);
        else usage(("bad option " + a).c_str());
    }

    std::vector<Figures> figures;
    for (const Family& family : families()) {
        if (!only.empty() && std::find(only.begin(), only.end(), family.name) == only.end()) continue;
        const std::vector<fairness::Outcome> all = fairness::playSeeds(setup, range, family.make);
        const Figures f = summarise(all);
        figures.push_back(f);
        std::printf("{\"family\": \"%s\", \"level\": %d, \"stage\": %d, \"seeds\": %d, \"reached_end\": %.3f, "
                    "\"hearts_left\": %.2f, \"enemies_hit_share\": %.3f, \"enemies_hit_of_shown\": %.3f}\n",
                    family.name, setup.level, setup.stage, range.seeds, f.reached, f.hearts, f.hitShare, f.hitOfShown);
        if (breakdown) fairness::printLedgerBreakdown(family.name, all);
    }
    if (!only.empty()) return 0;
    const Figures &phoneDown = figures[0], &masher = figures[1], &flipper = figures[2], &wanderer = figures[3],
                  &aimer = figures[4];
    struct Check {
        const char* what;
        bool met;
    };
    const auto often = [](double share) { return share >= 0.25 && share <= 0.95; };
    const Check checks[] = {
        {"idle play dies before the end in at least 90 % of seeds", phoneDown.reached <= 0.1},
        {"never flying is not safe: it dies in at least a quarter of seeds", masher.reached <= 0.75},
        {"random play reaches the end often (25 %) but not always (95 %)", often(flipper.reached) && often(wanderer.reached)},
        // Cast at random moments from random heights, a fifth is what landing at all looks like; a player
        // who lines up first must do clearly better.
        // A boss stage has no enemies but its boss, which is not counted among them: with none in reach
        // the cast checks have nothing to measure and hold.
        {"random casts strike at least a fifth of the enemies in reach",
         (flipper.inReach == 0 || flipper.hitShare >= 0.2) && (wanderer.inReach == 0 || wanderer.hitShare >= 0.2)},
        {"aimed casts strike at least a third of the enemies in reach", aimer.inReach == 0 || aimer.hitShare >= 1.0 / 3},
    };
    bool all = true;
    for (const Check& c : checks) {
        std::printf("{\"check\": \"%s\", \"met\": %s}\n", c.what, c.met ? "true" : "false");
        all = all && c.met;
    }
    return all ? 0 : 1;
}
