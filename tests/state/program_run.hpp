#pragma once
// The game and the save tool run as programs, the way a player or a second copy would start them:
// in a working folder of the test's, optionally as an unprivileged user (root ignores file modes),
// with what they print captured.

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace statetest {

struct ProgramRun {
    int status = -1;      // exit status, or 128 + signal
    std::string output;   // stdout and stderr together
    long maxResidentKiB = 0;  // the most memory it held at once, in KiB
};

// The user that permission cases run as, and whether this machine can start a program as them
// (why not, in *why).
inline constexpr uid_t kUnprivilegedUser = 65534;
bool canRunUnprivileged(std::string* why);

struct ProgramOptions {
    std::filesystem::path workDir;
    bool unprivileged = false;
    int timeoutSeconds = 120;  // a program that hangs (on a FIFO, say) is killed and fails
    // Put before the program, after the timeout and the user change (a wrapper such as unshare).
    std::vector<std::string> prefix;
};

// The game, headless, for `frames` frames of 1/60 s from the main menu, on dataDir.
std::vector<std::string> gameCommand(const std::string& dataDir, int frames);
ProgramRun runProgram(const std::vector<std::string>& command, const ProgramOptions& options);
// Started and left running; stop it with stopProgram (SIGKILL unless told otherwise).
pid_t startProgram(const std::vector<std::string>& command, const ProgramOptions& options,
                   const std::filesystem::path& outputFile);
int stopProgram(pid_t pid, int signal);

// Every entry under root (links not followed) with its kind and content, to tell that nothing changed.
std::map<std::string, std::string> snapshot(const std::filesystem::path& root,
                                            const std::vector<std::filesystem::path>& skip = {});

}  // namespace statetest
