/*
 * Splits a range of seeds among forked child processes and gathers their outcomes in the parent.
 * Each child plays its seeds in turn and sends every Outcome as raw bytes through its own pipe, so
 * that struct must stay free of pointers and owning members.
 */
#include "fairness/seed_fanout.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fairness {

namespace {

// Plays seeds first + job, first + job + jobs, ... in a child and writes each outcome whole to `fd`.
void work(const StageSetup& base, const SeedRange& range, int jobs, int job,
          const std::function<std::unique_ptr<Player>()>& makePlayer, int fd) {
    std::FILE* trace = range.tracePath.empty() ? nullptr : std::fopen(range.tracePath.c_str(), "a");
    // Striding by `jobs` gives each seed to exactly one worker: with 10 seeds from 1 and 4 jobs,
    // job 1 plays 2, 6 and 10.
    for (int i = job; i < range.seeds; i += jobs) {
        StageSetup setup = base;
        setup.seed = range.firstSeed + static_cast<uint64_t>(i);
        setup.trace = trace;
        auto player = makePlayer();
        const Outcome out = playStage(setup, *player);
        if (::write(fd, &out, sizeof out) != static_cast<ssize_t>(sizeof out)) std::_Exit(1);
        if (trace) std::fflush(trace);
    }
    if (trace) std::fclose(trace);
}

}  // namespace

// An unknown core count is reported as 0 and still gives one job; 6 cores give 3.
int defaultJobs() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u)); }

std::vector<Outcome> playSeeds(const StageSetup& setup, const SeedRange& range,
                               const std::function<std::unique_ptr<Player>()>& makePlayer) {
    const int jobs = std::min(range.jobs > 0 ? range.jobs : defaultJobs(), range.seeds);
    std::vector<int> reads;
    std::vector<pid_t> children;
    for (int job = 0; job < jobs; ++job) {
        int fds[2];
        if (::pipe(fds) != 0) break;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            // The game's own log lines (a fresh folder has no save yet) are not the benchmark's output.
            if (FILE* quiet = std::freopen("/dev/null", "w", stderr); !quiet) std::_Exit(1);
            work(setup, range, jobs, job, makePlayer, fds[1]);
            ::close(fds[1]);
            // Skips the stdio flush of a normal exit, which would print the parent's buffered
            // output again.
            std::_Exit(0);
        }
        ::close(fds[1]);
        // The write end is closed before the next fork, so end of file comes once this child
        // exits.
        reads.push_back(fds[0]);
        children.push_back(pid);
    }
    std::vector<Outcome> all;
    for (int fd : reads) {
        Outcome out;
        while (::read(fd, &out, sizeof out) == static_cast<ssize_t>(sizeof out)) all.push_back(out);
        ::close(fd);
    }
    // Reaped only after draining: a child blocked on a full pipe would never exit.
    for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
    return all;
}

}  // namespace fairness
