// What the game asks of the system when it saves, seen from outside with strace: each save's data is
// on the device before it replaces the file, the folder's new entry is on the device after, and all
// of it happens on a thread of its own, never the frame's.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "state/program_run.hpp"

namespace fs = std::filesystem;

namespace {

struct Call {
    std::string name;  // the system call
    std::string args;  // as strace prints them, descriptors with their paths (-y)
    bool ok = false;   // it returned 0 or a descriptor
};

// One thread's calls, in order, from strace's file for that thread.
std::vector<Call> callsIn(const fs::path& file) {
    static const std::regex line(R"(^(\w+)\((.*)\)\s+=\s+(-?\d+).*$)");
    std::vector<Call> calls;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (std::regex_match(text, m, line)) calls.push_back({m[1], m[2], std::stol(m[3]) >= 0});
    }
    return calls;
}

class SaveSystemCalls : public ::testing::Test {
protected:
    fs::path work;
    void SetUp() override {
        work = fs::temp_directory_path() / ("save_calls_" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override { fs::remove_all(work); }
};

}  // namespace

TEST_F(SaveSystemCalls, EachSaveIsSyncedBeforeItsRenameAndTheFolderAfterOnTheWritersThread) {
    statetest::ProgramOptions options;
    options.workDir = work;
    options.timeoutSeconds = 60;
    const statetest::ProgramRun probe = statetest::runProgram({"strace", "-f", "-qq", "-o", "/dev/null", "true"}, options);
    if (probe.status != 0) GTEST_SKIP() << "strace cannot trace a program here (status " << probe.status << "): " << probe.output;

    const fs::path data = work / "data";
    const fs::path trace = work / "trace";
    // One file a thread (-ff), so that no call is split by another thread's; descriptors with their paths (-y).
    std::vector<std::string> command = {"strace", "-ff", "-qq", "-y", "-o", trace.string(),
                                        "-e", "trace=execve,fdatasync,fsync,renameat,renameat2,rename"};
    for (const std::string& part : statetest::gameCommand(data.string(), 60)) command.push_back(part);
    const statetest::ProgramRun run = statetest::runProgram(command, options);
    ASSERT_EQ(run.status, 0) << run.output;

    std::map<std::string, std::vector<Call>> threads;  // by the file's thread id
    std::string mainThread;
    for (const auto& entry : fs::directory_iterator(work)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("trace.", 0) != 0) continue;
        const std::string id = file.substr(6);
        threads[id] = callsIn(entry.path());
        for (const Call& c : threads[id])
            if (c.name == "execve" && c.ok && c.args.find("starhollow") != std::string::npos) mainThread = id;
    }
    ASSERT_FALSE(mainThread.empty()) << "no thread ran the game";

    const std::string folder = "<" + fs::canonical(data).string() + ">";
    for (const std::string name : {"player.text", "stats.Starhollow"}) {
        SCOPED_TRACE(name);
        const std::string temp = "<" + fs::canonical(data).string() + "/" + name + ".tmp>";
        const std::string rename = "\"" + name + ".tmp\", ";
        int renames = 0;
        for (const auto& [id, calls] : threads) {
            // Per thread: a rename of the file counts only after a sync of its temporary file, and
            // the folder is synced before that thread writes anything more.
            bool synced = false, folderDue = false;
            for (const Call& c : calls) {
                const bool isRename = c.name.rfind("rename", 0) == 0 && c.args.find(rename) != std::string::npos;
                if ((c.name == "fdatasync" || c.name == "fsync") && c.args.find(temp) != std::string::npos) {
                    EXPECT_FALSE(folderDue) << "the folder was not synced after the last rename";
                    synced = c.ok;
                } else if (isRename) {
                    EXPECT_NE(id, mainThread) << "the frame's thread renamed a save";
                    EXPECT_TRUE(synced) << "renamed before its data was synced";
                    EXPECT_FALSE(folderDue);
                    synced = false;
                    folderDue = c.ok;
                    renames += c.ok;
                } else if (c.name == "fsync" && c.args.find(folder) != std::string::npos) {
                    folderDue = false;
                }
            }
            EXPECT_FALSE(folderDue) << "the folder was never synced after the last rename";
        }
        EXPECT_GE(renames, 1) << "the menu's opening saves";
    }
}
