#pragma once
// The starhollow command line. Every option is for development and tests; a player starts it bare.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string dataDir;         // --data-dir DIR: where saves and the log go (default: the OS app folder)
    bool headless = false;       // --headless: no window, no sound, same game
    std::optional<unsigned long long> seed;  // --seed N
    std::optional<double> fixedDt;           // --fixed-dt S: every frame advances exactly S s of real time
    std::optional<long long> frames;         // --frames N: stop after N frames
    std::optional<double> seconds;           // --seconds S: stop after S s of (real or fixed) time
    std::string scene;           // --scene NAME: start there instead of the intro
    std::string script;          // --script FILE: scripted input
    std::string record;          // --record FILE: the session's input written as a script
    std::string screenshot;      // --screenshot FILE: PNG of the last frame
    std::string assetDir;        // --asset-dir DIR (default: the folder that ships beside the program)
    std::vector<std::string> testFlags;  // --test-option NAME: switches used by end-to-end tests
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
