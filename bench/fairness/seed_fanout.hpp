#pragma once
// Many seeds of one stage played side by side. The game's state object is one per process, so each
// worker is a child process that plays its share of the seeds one after another and sends each outcome
// back through a pipe.

#include "fairness/stage_run.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fairness {

struct SeedRange {
    int seeds = 50;
    uint64_t firstSeed = 1;
    int jobs = 0;           // child processes; 0: half the cores, at most 8
    std::string tracePath;  // when set, every worker appends its heart-loss lines there
};

// Plays `setup` once per seed of `range`, with a fresh player from `makePlayer` for each seed. The
// outcomes come back in no particular order; a worker that fails loses only its own seeds.
std::vector<Outcome> playSeeds(const StageSetup& setup, const SeedRange& range,
                               const std::function<std::unique_ptr<Player>()>& makePlayer);

// Half the cores, at least one, at most 8: the machine is shared.
int defaultJobs();

}  // namespace fairness
