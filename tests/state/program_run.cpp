#include "state/program_run.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace statetest {
namespace fs = std::filesystem;

namespace {

std::vector<std::string> wrapped(const std::vector<std::string>& command, const ProgramOptions& options) {
    std::vector<std::string> argv = {"timeout", "-s", "KILL", std::to_string(options.timeoutSeconds)};
    // Not root: file modes already apply to this user, who may not change to another.
    if (options.unprivileged && ::geteuid() == 0) {
        const std::string id = std::to_string(kUnprivilegedUser);
        argv.insert(argv.end(), {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
    }
    argv.insert(argv.end(), options.prefix.begin(), options.prefix.end());
    argv.insert(argv.end(), command.begin(), command.end());
    return argv;
}

[[noreturn]] void execInChild(const std::vector<std::string>& argv, const ProgramOptions& options, const fs::path& output) {
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) _exit(126);
    if (!options.workDir.empty() && ::chdir(options.workDir.c_str()) != 0) _exit(126);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The sanitizers' leak check cannot run under another user's ptrace-less start; the game's own
    // tests check leaks.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    _exit(127);
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int statusOf(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }

}  // namespace

bool canRunUnprivileged(std::string* why) {
    if (::geteuid() != 0) return true;  // file modes already apply to this user
    ProgramOptions options;
    options.unprivileged = true;
    options.timeoutSeconds = 30;
    const ProgramRun run = runProgram({STARHOLLOW_PROGRAM, "--help"}, options);
    if (run.status == 0) return true;
    if (why) *why = "setpriv cannot start the game as user 65534 here (status " + std::to_string(run.status) + "): " + run.output;
    return false;
}

std::vector<std::string> gameCommand(const std::string& dataDir, int frames) {
    std::vector<std::string> command = {STARHOLLOW_PROGRAM, "--headless", "--seed", "3", "--fixed-dt", "0.0166667",
                                        "--frames", std::to_string(frames), "--scene", "Main Menu",
                                        "--data-dir", dataDir};
    if (const char* assets = std::getenv("STARHOLLOW_ASSET_DIR"); assets && *assets) {
        command.push_back("--asset-dir");
        command.push_back(assets);
    }
    return command;
}

ProgramRun runProgram(const std::vector<std::string>& command, const ProgramOptions& options) {
    const fs::path output = fs::temp_directory_path() / ("program_run_" + std::to_string(::getpid()) + ".out");
    const std::vector<std::string> argv = wrapped(command, options);
    ProgramRun run;
    const pid_t child = ::fork();
    if (child == 0) execInChild(argv, options, output);
    int raw = 0;
    // The wrapper's usage takes in the game's: the wrapper waits for it.
    struct rusage usage {};
    ::wait4(child, &raw, 0, &usage);
    run.status = statusOf(raw);
    run.maxResidentKiB = usage.ru_maxrss;
    run.output = contentOf(output);
    fs::remove(output);
    return run;
}

pid_t startProgram(const std::vector<std::string>& command, const ProgramOptions& options, const fs::path& outputFile) {
    // A game whose timeout wrapper dies first is handed to this process, so that stopping the group
    // can wait for the game itself: only then are its files closed and its folder lock released.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const std::vector<std::string> argv = wrapped(command, options);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);  // the group is the timeout and the game under it, stopped together
        execInChild(argv, options, outputFile);
    }
    ::setpgid(child, child);
    return child;
}

int stopProgram(pid_t pid, int signal) {
    ::kill(-pid, signal);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    // The wrapper may be reaped before the game under it has finished dying; wait for every member
    // of the group, or a test that reuses the folder races the dying game's lock.
    int member = 0;
    while (::waitpid(-pid, &member, 0) > 0) {
    }
    return statusOf(raw);
}

std::map<std::string, std::string> snapshot(const fs::path& root, const std::vector<fs::path>& skip) {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        bool skipped = false;
        for (const fs::path& s : skip) skipped = skipped || path == s;
        if (skipped) {
            it.disable_recursion_pending();
            continue;
        }
        const auto status = fs::symlink_status(path);
        std::string what;
        if (fs::is_symlink(status)) what = "link to " + fs::read_symlink(path).string();
        else if (fs::is_directory(status)) what = "directory";
        else if (fs::is_regular_file(status)) what = "file: " + contentOf(path);
        else what = "special";
        what += " mode " + std::to_string(static_cast<int>(status.permissions()));
        entries[fs::relative(path, root).string()] = what;
    }
    return entries;
}

}  // namespace statetest
