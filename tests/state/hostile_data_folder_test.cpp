// The game started on data folders a hostile user or a broken device leaves behind: it plays, says in
// one line that it plays without saving when it cannot save, and changes no file outside the data
// folder (the whole working folder and a planted link target are compared before and after).

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/storage_lock.hpp"
#include "game/state/save_json.hpp"
#include "game/state/save_legacy.hpp"
#include "state/program_run.hpp"

namespace fs = std::filesystem;
using statetest::ProgramOptions;
using statetest::ProgramRun;

namespace {

constexpr const char* kWithoutSaving = "the game runs without saving";
constexpr const char* kInUse = "is in use by another copy of the game: this one runs without saving";

class HostileDataFolder : public ::testing::Test {
public:
    fs::path work;  // the working folder the game starts in
    fs::path data;  // its data folder, inside
    fs::path victim;
    bool unprivileged = false;             // the game runs as a user that file modes apply to
    std::vector<std::string> wrapper;  // the game runs under this (a mount namespace of its own, a process limit)

    void SetUp() override {
        static int made = 0;
        work = fs::temp_directory_path() / ("hostile_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
        fs::remove_all(work);
        fs::create_directories(work);
        // Anyone may write here: a game that wrote beside itself would succeed, and be seen.
        fs::permissions(work, fs::perms::all);
        data = work / "data";
        victim = work / "victim";
        put(victim, "a file of someone else's");
        put(work / "player.text", "{\"Coins\":1}");  // an unrelated file that once was read and overwritten
        put(work / "stats.Starhollow", "unrelated");
    }
    void TearDown() override {
        ::umount2(data.c_str(), MNT_DETACH);
        std::error_code ignored;  // a folder made read-only for the case is made removable again
        if (fs::is_directory(fs::symlink_status(data))) fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(work);
    }

    static void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static size_t occurrences(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    ProgramRun play(bool asUnprivileged = false, int frames = 90) {
        ProgramOptions options;
        options.workDir = work;
        options.unprivileged = asUnprivileged;
        options.prefix = wrapper;
        return statetest::runProgram(statetest::gameCommand(data.string(), frames), options);
    }
    std::string saved(const std::string& name) { return contentOf(data / name); }
};

}  // namespace

namespace {

// Lines the game says a problem in; a good start says none.
std::vector<std::string> problemLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find("] [warning] ") != std::string::npos || line.find("] [error] ") != std::string::npos)
            lines.push_back(line);
    return lines;
}

// A data folder the game cannot save in, and how to make one on this machine.
struct UnusableFolder {
    const char* name;
    // Makes the folder; "" when it could, else why this machine cannot (the case is then skipped).
    std::string (*prepare)(HostileDataFolder&);
    const char* line;  // what the one line says about it
};

// A save of the player's that must still be read, never written over.
constexpr const char* kPlayersSave = "{\"Coins\":42}";

void plantLinksTo(const fs::path& folder, const fs::path& target) {
    for (const char* name : {"player.text.tmp", "stats.Starhollow.tmp", ".write-probe", "starhollow.log"})
        fs::create_symlink(target, folder / name);
}

// A folder of 64 KiB filled to the last block, with the player's save in it: mounted here when this
// process may mount, else in a mount namespace of the game's own (the game then runs inside it, and
// says afterwards what the folder held).
constexpr const char* kFillAndRun =
    "mount -t tmpfs -o size=64k,mode=0755 tmpfs \"$0\" || exit 97\n"
    "printf %s \"$1\" > \"$0/player.text\"\n"
    "cat /dev/zero > \"$0/filler\" 2>/dev/null\n"
    "shift\n"
    "\"$@\"\n"
    "status=$?\n"
    "echo \"folder afterwards: $(ls -A \"$0\" | tr '\\n' ' ')| $(cat \"$0/player.text\")\"\n"
    "exit $status\n";

std::string fillAtStart(HostileDataFolder& t) {
    fs::create_directories(t.data);
    if (::mount("tmpfs", t.data.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0) {
        HostileDataFolder::put(t.data / "player.text", kPlayersSave);
        std::ofstream fill(t.data / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (fill.write(block.data(), block.size())) fill.flush();
        return "";
    }
    const std::string cannotMount = std::strerror(errno);
    ProgramOptions probe;
    probe.timeoutSeconds = 30;
    const std::string tryIt = "mount -t tmpfs -o size=64k tmpfs \"$0\"";
    if (statetest::runProgram({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", tryIt, t.data.string()}, probe)
            .status != 0)
        return "no small file system can be mounted here, neither directly (" + cannotMount +
               ") nor in a mount namespace of the game's own (unshare)";
    t.wrapper = {"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", kFillAndRun, t.data.string(), kPlayersSave};
    return "";
}

const UnusableFolder kUnusableFolders[] = {
    {"APathThatIsAFile",
     [](HostileDataFolder& t) {
         HostileDataFolder::put(t.data, "a file");
         return std::string();
     },
     "cannot be used (Not a directory)"},
    {"APathBelowAFile",
     [](HostileDataFolder& t) {
         HostileDataFolder::put(t.work / "afile", "a file");
         t.data = t.work / "afile" / "saves";
         return std::string();
     },
     "cannot be used (Not a directory)"},
    {"AFolderReadOnlyForThePlayer",
     [](HostileDataFolder& t) {
         std::string why;
         if (!statetest::canRunUnprivileged(&why)) return why;
         t.unprivileged = true;
         fs::create_directories(t.data);
         HostileDataFolder::put(t.data / "player.text", kPlayersSave);
         // The game's names taken by links to a file outside: a game that wrote anyway would write there.
         plantLinksTo(t.data, t.victim);
         fs::permissions(t.data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
         return std::string();
     },
     "cannot be written (cannot open"},
    {"AFullDiskAtStart", fillAtStart, "cannot be written (No space left on device)"},
};

class UnusableDataFolder : public HostileDataFolder, public ::testing::WithParamInterface<UnusableFolder> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(EachKind, UnusableDataFolder, ::testing::ValuesIn(kUnusableFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(UnusableDataFolder, IsPlayedWithoutSavingWithOneLineAndNothingElseIsTouched) {
    // The game once read and wrote player.text and stats.Starhollow beside itself instead, and wrote
    // through links at the names it creates.
    plantLinksTo(work, victim);
    if (const std::string why = GetParam().prepare(*this); !why.empty()) GTEST_SKIP() << why;
    const bool folderExists = wrapper.empty() && fs::is_directory(data);
    auto dataBefore = folderExists ? statetest::snapshot(data) : std::map<std::string, std::string>{};
    const std::vector<fs::path> skip = {data};
    const auto before = statetest::snapshot(work, skip);

    const ProgramRun run = play(unprivileged);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("ran 90 frames"), std::string::npos) << run.output;
    const std::vector<std::string> problems = problemLines(run.output);
    ASSERT_EQ(problems.size(), 1u) << run.output;
    EXPECT_NE(problems[0].find(kWithoutSaving), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(GetParam().line), std::string::npos) << problems[0];
    EXPECT_EQ(statetest::snapshot(work, skip), before) << "a file outside the data folder changed";
    EXPECT_EQ(contentOf(victim), "a file of someone else's");
    if (folderExists) {
        auto dataAfter = statetest::snapshot(data);
        dataAfter.erase("starhollow.lock");  // a full disk still has room for an empty lock file
        dataBefore.erase("starhollow.lock");
        EXPECT_EQ(dataAfter, dataBefore) << "nothing was written into a folder the game cannot save in";
    }
    if (!wrapper.empty()) {
        const std::string afterwards = std::string("folder afterwards: filler player.text starhollow.lock | ") + kPlayersSave;
        EXPECT_NE(run.output.find(afterwards), std::string::npos) << run.output;
    }
    // The player's saves are still read.
    if (folderExists || !wrapper.empty()) {
        EXPECT_NE(run.output.find("loaded from Json"), std::string::npos) << run.output;
    }
}

TEST_F(HostileDataFolder, LinksAndSpecialFilesAtTheGamesNamesAreNeverFollowedNorWaitedOn) {
    // Each name the game creates in the folder, taken first by a link to a file outside or by a FIFO.
    const char* names[] = {"player.text.tmp", "stats.Starhollow.tmp", ".write-probe", "starhollow.log", "starhollow.lock"};
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFOs" : "links");
        TearDown();
        SetUp();
        fs::create_directories(data);
        for (const char* name : names) {
            if (fifo) ::mkfifo((data / name).c_str(), 0600);
            else fs::create_symlink(victim, data / name);
        }
        // And the save files themselves: a FIFO cannot be read, so the game starts as new.
        if (fifo) ::mkfifo((data / "player.text").c_str(), 0600);
        const auto before = statetest::snapshot(work, {data});
        const ProgramRun run = play();
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(statetest::snapshot(work, {data}), before) << run.output;
        EXPECT_EQ(run.output.find(kWithoutSaving), std::string::npos) << run.output;
        // It saved, into regular files of its own.
        for (const char* name : {"player.text", "stats.Starhollow", "starhollow.log", "starhollow.lock"})
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / name))) << name;
        EXPECT_TRUE(game::readSaveJson(saved("player.text")).record) << saved("player.text");
        EXPECT_NE(saved("starhollow.log").find("scene loaded"), std::string::npos);
        for (const char* name : {"player.text.tmp", "stats.Starhollow.tmp", ".write-probe"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(data / name))) << name;
        // One line for each name that was taken.
        EXPECT_GE(occurrences(run.output, fifo ? "removed a special file at" : "removed a symbolic link at"), 4u)
            << run.output;
        if (fifo) {
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(data / "player.text.unreadable")));
        }
    }
}

TEST_F(HostileDataFolder, TheLastRunsLogIsKeptWhenTheGameStartsAgain) {
    fs::create_directories(data);
    ASSERT_EQ(play().status, 0);
    const std::string first = saved("starhollow.log");
    ASSERT_NE(first.find("scene loaded"), std::string::npos);
    ASSERT_EQ(play().status, 0);
    EXPECT_EQ(saved("starhollow.log.1"), first) << "a crash's log survives the restart";
    EXPECT_NE(saved("starhollow.log"), first);
}

TEST_F(HostileDataFolder, ASecondCopyOnTheSameFolderPlaysWithoutSavingAndTheToolWritesNothingThere) {
    fs::create_directories(data);
    ProgramOptions options;
    options.workDir = work;
    const fs::path firstOutput = work / "first.out";
    const pid_t first = statetest::startProgram(statetest::gameCommand(data.string(), 100000), options, firstOutput);
    // The first copy holds the folder once its log file says it has started.
    for (int i = 0; i < 600 && contentOf(data / "starhollow.log").find("scene loaded") == std::string::npos; ++i)
        ::usleep(50'000);
    ASSERT_NE(contentOf(data / "starhollow.log").find("scene loaded"), std::string::npos) << contentOf(firstOutput);
    const std::string firstsLog = saved("starhollow.log");

    const ProgramRun second = play();
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(occurrences(second.output, kInUse), 1u) << second.output;
    EXPECT_EQ(saved("starhollow.log").rfind(firstsLog, 0), 0u) << "the second copy leaves the first's log alone";
    EXPECT_FALSE(fs::exists(data / "starhollow.log.1"));

    // The tool reads the folder while the game runs, and refuses to write into it.
    ProgramOptions tool;
    tool.workDir = work;
    tool.timeoutSeconds = 30;
    EXPECT_EQ(statetest::runProgram({STARHOLLOW_SAVE_TOOL, "check", data.string()}, tool).status, 0);
    put(work / "other.json", "{\"Coins\":5}");
    const ProgramRun convert =
        statetest::runProgram({STARHOLLOW_SAVE_TOOL, "convert", (work / "other.json").string(), (data / "player.text").string()}, tool);
    EXPECT_EQ(convert.status, 1);
    EXPECT_NE(convert.output.find("a game is running on this folder"), std::string::npos) << convert.output;
    auto stillTheGames = game::readSaveJson(saved("player.text"));
    ASSERT_TRUE(stillTheGames.record) << stillTheGames.error;
    EXPECT_EQ(stillTheGames.record->Coins, 0) << "the tool's record did not land";

    statetest::stopProgram(first, SIGKILL);
    // The killed game lets go of the lock as the system closes its files, a moment after the kill.
    for (int i = 0; i < 200 && !eng::FolderLock::take(data.string(), false).held(); ++i) ::usleep(25'000);
    // Once the game is gone the folder is free again, for the tool and for the next copy.
    EXPECT_EQ(statetest::runProgram({STARHOLLOW_SAVE_TOOL, "convert", (work / "other.json").string(), (data / "player.text").string()}, tool)
                  .status,
              0);
    EXPECT_EQ(saved("player.text"), game::writeSaveJson(*game::readSaveJson("{\"Coins\":5}").record));
    const ProgramRun next = play();
    EXPECT_EQ(next.output.find(kInUse), std::string::npos) << next.output;
}

TEST_F(HostileDataFolder, TheToolOpensOnlyRegularFilesWithoutBlockingAndReadsABoundedAmount) {
    fs::create_directories(data);
    ::mkfifo((data / "player.text").c_str(), 0600);
    { std::ofstream(work / "huge.json") << ""; }
    fs::resize_file(work / "huge.json", 200u << 20);
    ProgramOptions tool;
    tool.workDir = work;
    tool.timeoutSeconds = 30;
    struct Case {
        std::vector<std::string> command;
        int status;
        const char* says;
    } cases[] = {
        {{STARHOLLOW_SAVE_TOOL, "check", (data / "player.text").string()}, 1, "not a regular file"},
        {{STARHOLLOW_SAVE_TOOL, "dump", (data / "player.text").string()}, 1, "not a regular file"},
        {{STARHOLLOW_SAVE_TOOL, "check", data.string()}, 1, "player.text: it is a special file"},
        {{STARHOLLOW_SAVE_TOOL, "check", (work / "huge.json").string()}, 1, "it holds 209715200 bytes, more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command[1] + " " + c.command[2]);
        const ProgramRun run = statetest::runProgram(c.command, tool);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST_F(HostileDataFolder, SavesFarLargerThanAnyRealOneAreRefusedWithoutBeingHeldInMemory) {
    // A 200 MB player.text once cost the game 615 MB of memory and the save tool 804 MB.
    fs::create_directories(data);
    ProgramOptions tool;
    tool.workDir = work;
    tool.timeoutSeconds = 30;
    const ProgramRun usual = play();
    ASSERT_EQ(usual.status, 0) << usual.output;
    const ProgramRun usualCheck = statetest::runProgram({STARHOLLOW_SAVE_TOOL, "check", data.string()}, tool);
    ASSERT_EQ(usualCheck.status, 0) << usualCheck.output;

    // Sparse: 200 MB that take no room on the disk, and all of it a reader that trusted them would hold.
    for (const char* name : {"player.text", "stats.Starhollow"}) {
        fs::remove(data / name);
        { std::ofstream(data / name) << ""; }
        fs::resize_file(data / name, 200u << 20);
    }
    const long room = 64 * 1024;  // KiB: far below the file, far above what one run differs from another
    const ProgramRun huge = play();
    EXPECT_EQ(huge.status, 0) << huge.output;
    EXPECT_EQ(occurrences(huge.output, "it holds 209715200 bytes, more than the 1048576 it may"), 2u) << huge.output;
    EXPECT_LT(huge.maxResidentKiB, usual.maxResidentKiB + room) << "the game held " << huge.maxResidentKiB << " KiB";
    EXPECT_EQ(fs::file_size(data / "player.text.unreadable"), 200u << 20) << "kept aside as it was";
    EXPECT_TRUE(game::readSaveJson(saved("player.text")).record) << "and the game saved anew beside it";

    const ProgramRun hugeCheck =
        statetest::runProgram({STARHOLLOW_SAVE_TOOL, "check", (data / "player.text.unreadable").string()}, tool);
    EXPECT_EQ(hugeCheck.status, 1) << hugeCheck.output;
    EXPECT_LT(hugeCheck.maxResidentKiB, usualCheck.maxResidentKiB + room) << "the tool held " << hugeCheck.maxResidentKiB << " KiB";
}

TEST_F(HostileDataFolder, ASystemOutOfThreadsStillSavesOnTheFrameWithOneLine) {
    // No thread may be started: as a user of its own (root is never refused one) with a limit of one
    // process, which the game itself is.
    std::vector<std::string> limit;
    if (::geteuid() == 0) limit = {"setpriv", "--reuid=64123", "--regid=64123", "--clear-groups"};
    limit.insert(limit.end(), {"prlimit", "--nproc=1"});
    ProgramOptions check;
    check.timeoutSeconds = 30;
    check.prefix = limit;
    if (const ProgramRun run = statetest::runProgram({"true"}, check); run.status != 0)
        GTEST_SKIP() << "cannot start a program with a limit of one process here: " << run.output;

    fs::create_directories(data);
    fs::permissions(data, fs::perms::all);  // the user of its own saves here
    put(data / "player.text", kPlayersSave);
    wrapper = limit;
    const ProgramRun run = play();
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("ran 90 frames"), std::string::npos) << run.output;
    const std::vector<std::string> problems = problemLines(run.output);
    ASSERT_EQ(problems.size(), 1u) << run.output;
    EXPECT_NE(problems[0].find("storage: no writer thread ("), std::string::npos) << problems[0];
    // Both files saved, the legacy one made new: by the frame's own thread.
    auto json = game::readSaveJson(saved("player.text"));
    ASSERT_TRUE(json.record) << json.error;
    EXPECT_EQ(json.record->Coins, 42);
    EXPECT_TRUE(game::readLegacySave(saved("stats.Starhollow")).record);
}
