/*
 * Checks on real files that the storage saves whole files, reads within limits, reports failures
 * in the log and leaves foreign files alone. A fixture gives a test its own folder, and a class
 * derived from it repeats some tests for pairings of writing thread and durability. Tests hand
 * bytes to the storage and drain it, since a write may return before the file is there. They then
 * look at the disk with helpers that go round the storage, so that a mistake in its reading cannot
 * hide one in its writing. The last tests take the folder's lock from two processes and kill a
 * forked writer in the middle of its saves.
 */
#include "engine/core/storage.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/storage_files.hpp"
#include "engine/core/storage_lock.hpp"
#include "engine/core/storage_system.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "support/allocation_counter.hpp"
#include "support/log_capture.hpp"

namespace fs = std::filesystem;
using eng::Storage;

namespace {

// Gives a test a fresh folder and two helpers that touch the disk without the storage under test.
class StorageTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        // The process id keeps test programs that run side by side out of each other's folders,
        // and the test's name does so within one program. A parameterized test has a slash in its
        // name, as in WritesReadsAndReplacesWholeFiles/WriterThreadSynced, so its folder lies one
        // level deeper.
        dir = fs::temp_directory_path() / ("storage_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a run that died before TearDown may have left a folder
        // of this name. A missing folder is no error here.
        fs::remove_all(dir);
        // The plural form is needed for the deeper path of a parameterized test, whose parent does
        // not exist yet either.
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads the bytes as they stand on the disk. A file that cannot be opened gives an empty
    // string, so compare with the expected text rather than test for emptiness.
    std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before put returns. A file already there is cut to nothing first.
    void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
};

// Both ways of writing, at every durability: the game's writer thread, and the tool's own thread.
struct Mode {
    Storage::Writer writer;
    Storage::Durability durability;
};
// Two writers times three durabilities make six rows. A new durability needs a row for both
// writers here and a name in modeName.
const Mode kModes[] = {
    {Storage::Writer::Thread, Storage::Durability::Synced},     {Storage::Writer::Thread, Storage::Durability::Ordered},
    {Storage::Writer::Thread, Storage::Durability::RenameOnly}, {Storage::Writer::Caller, Storage::Durability::Synced},
    {Storage::Writer::Caller, Storage::Durability::Ordered},    {Storage::Writer::Caller, Storage::Durability::RenameOnly},
};

// Tests written with TEST_P on this class run once for every row of kModes, with the row at hand
// in GetParam.
class StorageModes : public StorageTest, public ::testing::WithParamInterface<Mode> {
protected:
    // The storage is built directly in the caller's variable, so nothing is moved while a writer
    // thread may already be using it.
    Storage make(const fs::path& folder) {
        return Storage(folder.string(), {.durability = GetParam().durability, .writer = GetParam().writer});
    }
    // A write carried through to its end, whichever thread does it.
    static bool saved(Storage& storage, std::string_view name, std::string_view bytes) {
        // The result is kept and drain is called first in the expression below. Written the other
        // way round, a refused write would skip the drain and leave earlier work pending for the
        // next check.
        const bool handed = storage.write(name, bytes);
        return storage.drain() && handed;
    }
};

// Builds the last part of the test's name, such as CallersThreadOrdered. GoogleTest wants these
// names unique and made of letters, digits and underscores, so the two parts are joined without a
// separator.
std::string modeName(const ::testing::TestParamInfo<Mode>& info) {
    const char* writer = info.param.writer == Storage::Writer::Thread ? "WriterThread" : "CallersThread";
    // Indexed by the enumerator's number, so the order must follow that of Durability. An
    // enumerator past the third would read beyond the array.
    const char* durability[] = {"Synced", "Ordered", "RenameOnly"};
    return std::string(writer) + durability[static_cast<int>(info.param.durability)];
}

}  // namespace

TEST(StoragePath, JoinsFolderAndNameWithOneSeparator) {
    EXPECT_EQ(Storage("/data").pathOf("player.text"), "/data/player.text");
    EXPECT_EQ(Storage("/data/").pathOf("player.text"), "/data/player.text");
}

TEST(StoragePath, OnlyPlainFileNamesAreValid) {
    // The name x..y holds no separator and would stay in the folder, yet it is refused: two dots
    // in a row are not accepted even inside a name.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "x..y"}) EXPECT_FALSE(Storage::isValidName(bad)) << bad;
    // A single leading dot is accepted, unlike the bare names made of dots above.
    for (const char* good : {"player.text", "stats.Starhollow", ".hidden"}) EXPECT_TRUE(Storage::isValidName(good)) << good;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, StorageModes, ::testing::ValuesIn(kModes), modeName);

TEST_P(StorageModes, WritesReadsAndReplacesWholeFiles) {
    Storage storage = make(dir);
    EXPECT_FALSE(storage.exists("a"));
    EXPECT_FALSE(storage.read("a"));
    // The length is given because the text has a zero byte in it: 5 + 1 + 5 = 11. Without it the
    // string would end at \"first\", and the test would not show that zero bytes survive.
    ASSERT_TRUE(saved(storage, "a", std::string("first\0bytes", 11)));
    EXPECT_TRUE(storage.exists("a"));
    EXPECT_EQ(storage.read("a"), std::string("first\0bytes", 11));
    // The new content is shorter than the old, so a write over the old file without cutting it
    // would leave \"2irst\" and the rest behind.
    ASSERT_TRUE(saved(storage, "a", "2"));
    EXPECT_EQ(storage.read("a"), "2");
    // A read sees the writes asked before it without a drain of its own.
    storage.write("a", "");
    EXPECT_EQ(storage.read("a"), "");
    EXPECT_FALSE(fs::exists(dir / "a.tmp")) << "no temporary file is left behind";
}

TEST_P(StorageModes, MissingFolderFailsWithOneLogLineNotOnePerSave) {
    testing_support::LogCapture log;
    Storage storage = make(dir / "missing");
    // The loop goes through drain every time, so these are 50 separate failures and not one write
    // that replaced 49 waiting ones.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(saved(storage, "player.text", "x"));
    ASSERT_EQ(log.lines().size(), 1u);
    // The temporary file is the first thing that cannot be created, so the line names that path
    // and not the final one.
    EXPECT_TRUE(log.containsSubstring("player.text.tmp")) << log.lines().front();
    EXPECT_TRUE(log.containsSubstring("nothing is saved under that name")) << "there was no previous file to keep";
    // Another file fails on its own line; recovery is told once.
    EXPECT_FALSE(saved(storage, "stats.Starhollow", "x"));
    // The silence after the first failure is kept per file name. One shared flag would have
    // swallowed this second line.
    EXPECT_EQ(log.lines().size(), 2u);
    fs::create_directories(dir / "missing");
    EXPECT_TRUE(saved(storage, "player.text", "x"));
    // The count is that of player.text alone: the 50 rounds of the loop, without the failure of
    // the other file.
    EXPECT_TRUE(log.containsSubstring("saved again after 50 failed write(s)"));
    // Three lines in total: the first failure of either file and one recovery.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_P(StorageModes, AFailedWriteKeepsTheOldFileAndSaysSo) {
    Storage storage = make(dir);
    ASSERT_TRUE(saved(storage, "player.text", "old save"));
    // A directory where the temporary file must go makes the write fail, even for root.
    fs::create_directories(dir / "player.text.tmp" / "blocker");
    // Started after the good save, so the line count below belongs to the failed write alone.
    testing_support::LogCapture log;
    EXPECT_FALSE(saved(storage, "player.text", "new save"));
    // The new bytes go to the temporary file before anything happens to the real one, so a failure
    // at that step leaves the old save readable.
    EXPECT_EQ(storage.read("player.text"), "old save");
    ASSERT_EQ(log.lines().size(), 1u);
    // Searching backwards from position 0 can match just at the start, which makes this a test for
    // a prefix. What follows the colon is left out of the comparison.
    EXPECT_EQ(log.lines()[0].rfind("storage: cannot create " + (dir / "player.text.tmp").string() + ": ", 0), 0u)
        << log.lines()[0];
    EXPECT_TRUE(log.containsSubstring("the previous file is kept"));
    // The obstacle goes away while the same storage lives on, so the next save shows that a
    // failure is not remembered as final.
    fs::remove_all(dir / "player.text.tmp");
    EXPECT_TRUE(saved(storage, "player.text", "new save"));
    EXPECT_EQ(log.lines().back(), "storage: " + (dir / "player.text").string() + " saved again after 1 failed write(s)");
}

TEST_P(StorageModes, AWriteOfAFileWrittenBeforeAllocatesNothingOnTheCallersThread) {
    // A file's names are made at its first write; the game then saves it as often as once a frame.
    Storage storage = make(dir);
    // Must be carried through before the counter starts, since the first write of a name is
    // allowed to allocate.
    ASSERT_TRUE(saved(storage, "player.text", "first save, long enough to live outside a small string"));
    testing_support::AllocationCounter allocations;
    // The count belongs to the calling thread, so calls made by the writer thread in the meantime
    // do not disturb the comparison.
    const std::size_t calls = eng::storage_files::callsOnThisThread();
    // This text has 55 bytes and the first one 54, so the test also covers a save slightly longer
    // than the last.
    storage.write("player.text", "second save, long enough to live outside a small string");
    // Checked before the drain, which is not held to this promise.
    EXPECT_EQ(allocations.count(), 0u);
    // With the writer thread the frame does no file-system call at all.
    if (GetParam().writer == Storage::Writer::Thread) {
        // The storage that writes on the caller's thread is exempt, as its file-system calls have
        // to happen here.
        EXPECT_EQ(eng::storage_files::callsOnThisThread(), calls);
    }
    storage.drain();
    EXPECT_EQ(storage.read("player.text"), "second save, long enough to live outside a small string");
}

TEST_F(StorageTest, TheNewestBytesOfAFileWinWhateverTheWriterWasDoing) {
    Storage storage(dir.string());
    // Two names take turns without a drain between them, so new bytes keep arriving while older
    // ones may be waiting or half written. Which of the versions in between reach the disk is left
    // open.
    for (int i = 0; i < 500; ++i) {
        storage.write("player.text", "save " + std::to_string(i));
        storage.write("stats.Starhollow", "legacy " + std::to_string(i));
    }
    EXPECT_TRUE(storage.drain());
    EXPECT_EQ(contentOf(dir / "player.text"), "save 499");
    EXPECT_EQ(contentOf(dir / "stats.Starhollow"), "legacy 499");
    // Counts the requests, 500 rounds times two names, and not the files that were written.
    EXPECT_EQ(storage.writesAsked(), 1000u);
}

TEST_F(StorageTest, SceneChangesAndTheBackgroundNoticeGoOnOnlyOnceTheSavesAreOnTheDevice) {
    // The transitions save just before they switch; a phone may kill a backgrounded app at any moment.
    Storage storage(dir.string());
    eng::World world;
    // This system ties the world's scene changes to the storage. Without it the first two cases
    // would have nothing that waits for the save.
    world.emplaceSystem<eng::StorageSystem>(storage);
    world.scenes().add(0, "First", {});
    world.scenes().add(1, "Second", {});
    eng::AppLifecycle lifecycle;
    // Does the same for the app's lifecycle. The returned number is what removeListener needs at
    // the end.
    const int listener = eng::drainSavesOnBackground(lifecycle, storage);
    const std::string big(512 * 1024, 's');  // long enough that its writing is still going on
    struct Case {
        const char* name;
        std::function<void()> moment;
    } cases[] = {
        {"a scene change", [&] { world.scenes().loadNow("Second"); }},
        {"a background load's switch", [&] {
             world.scenes().loadAsync("First");
             // Runs kLoadFrames + 1 frames, one more than the constant, so that the switch has
             // happened when the loop ends.
             for (int i = 0; i <= eng::SceneManager::kLoadFrames; ++i) world.frame(0.02);
         }},
        {"the background notice", [&] { lifecycle.notify(eng::AppEvent::Paused); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number at the end makes the three contents differ. With equal bytes, a case that did
        // not wait could pass on the file of the case before.
        const std::string bytes = big + std::to_string(++n);
        storage.write("player.text", bytes);
        c.moment();
        // The test does not drain by itself, so an idle storage here means that the moment did the
        // waiting.
        EXPECT_TRUE(storage.idle());
        EXPECT_EQ(contentOf(dir / "player.text"), bytes);
        // Undoes the pause of the last case. The other cases were not paused.
        lifecycle.notify(eng::AppEvent::Resumed);
    }
    lifecycle.removeListener(listener);
}

TEST_F(StorageTest, NoFolderOrAReadOnlyOneWritesNothingAnywhere) {
    // With no folder the storage once wrote beside the program: a player.text in the working
    // directory was read as the save and overwritten.
    put(dir / "player.text", "someone else's");
    // The working directory belongs to the whole process, so it has to be put back for the tests
    // that follow. The checks in between use EXPECT, which goes on after a failure, so the line
    // that restores it is still reached.
    const fs::path before = fs::current_path();
    // Makes a path without a folder point at the file planted above, so a storage that fell back
    // to relative names would be caught.
    fs::current_path(dir);
    {
        Storage none("");
        EXPECT_EQ(none.access(), Storage::Access::None);
        EXPECT_FALSE(none.exists("player.text"));
        EXPECT_FALSE(none.read("player.text"));
        EXPECT_FALSE(none.write("player.text", "x"));
        EXPECT_TRUE(none.drain());
    }
    {
        Storage readOnly(dir.string(), {.access = Storage::Access::ReadOnly});
        EXPECT_EQ(readOnly.read("player.text"), "someone else's");
        EXPECT_FALSE(readOnly.write("player.text", "x"));
        // Keeping a file aside renames it, which counts as a change and is refused like a write.
        EXPECT_FALSE(readOnly.keepAside("player.text"));
        readOnly.drain();
    }
    fs::current_path(before);
    EXPECT_EQ(contentOf(dir / "player.text"), "someone else's");
    // The planted file is the single entry, so neither storage left a temporary file or anything
    // else.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(StorageTest, NothingAtTheGamesNamesIsFollowedOrBlocksTheGame) {
    // A link at a temporary name once made a save overwrite the file it pointed to, anywhere; a FIFO
    // hung the game for ever.
    const fs::path outside = dir / "outside";
    // Lies beside the data folder and not in it, so the clean-up between cases leaves the victim
    // alone.
    fs::create_directories(outside);
    put(outside / "victim", "not the game's");
    fs::create_directories(dir / "data");
    const fs::path data = dir / "data";
    struct Case {
        const char* name;
        // Puts the obstacle in the emptied data folder before the storage is made.
        std::function<void()> plant;
        bool saves;        // the write of player.text still succeeds
        const char* line;  // a log line that says what was found
    } cases[] = {
        {"a link at the temporary name", [&] { fs::create_symlink(outside / "victim", data / "player.text.tmp"); }, true,
         "removed a symbolic link at"},
        {"a FIFO at the temporary name", [&] { ::mkfifo((data / "player.text.tmp").c_str(), 0600); }, true,
         "removed a special file at"},
        {"a link at the file's name", [&] { fs::create_symlink(outside / "victim", data / "player.text"); }, true,
         "a symbolic link at "},
        {"a FIFO at the file's name", [&] { ::mkfifo((data / "player.text").c_str(), 0600); }, true,
         "a special file at "},
        {"a directory at the file's name", [&] { fs::create_directories(data / "player.text" / "x"); }, false,
         "it is a directory; nothing is saved under that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not what it points to, so the victim survives this as well.
        fs::remove_all(data);
        fs::create_directories(data);
        c.plant();
        Storage storage(data.string());
        // Begins after the storage is built, so the limit of one line covers the load and the
        // write together.
        testing_support::LogCapture log;
        // Reading does not block and does not follow.
        const Storage::Read read = storage.load("player.text");
        // With an obstacle at the temporary name there is no player.text yet, and with one at the
        // file's own name there is something that is not a regular file. Neither may count as
        // read.
        EXPECT_NE(read.outcome, Storage::Read::Outcome::Read);
        EXPECT_EQ(storage.write("player.text", "the save") && storage.drain(), c.saves);
        if (c.line) {
            EXPECT_TRUE(log.containsSubstring(c.line)) << (log.lines().empty() ? "" : log.lines().front());
        }
        EXPECT_LE(log.lines().size(), 1u);
        if (c.saves) {
            // symlink_status looks at the name itself. The plain form would follow a link and
            // report the victim's type, so a link left in place would pass.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "player.text")));
            EXPECT_EQ(contentOf(data / "player.text"), "the save");
        }
        EXPECT_EQ(contentOf(outside / "victim"), "not the game's");
        // Asks about the name itself again, so even a link whose target is gone would be noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / "player.text.tmp")));
    }
}

TEST_F(StorageTest, ReadsAreBoundedAndOnlyOfRegularFiles) {
    put(dir / "real", "{}");
    // The target is a readable file, so the refusal below can come just from the link and not from
    // what it leads to.
    fs::create_symlink(dir / "real", dir / "link");
    ::mkfifo((dir / "fifo").c_str(), 0600);
    fs::create_directories(dir / "folder");
    // 200 MB that take no room: a reader that trusted the size would try to hold it all.
    { std::ofstream(dir / "huge") << ""; }
    // Growing the file sets its size without writing data. 200 shifted left by 20 is 209715200,
    // the number expected in the message below.
    fs::resize_file(dir / "huge", 200u << 20);
    // This file and the next stand on both sides of the limit: 1048576 bytes are still read,
    // 1048577 are not.
    put(dir / "at limit", std::string(Storage::kReadLimit, 'x'));
    put(dir / "past limit", std::string(Storage::kReadLimit + 1, 'x'));
    struct Case {
        const char* name;
        Storage::Read::Outcome outcome;
        // Compared as the start of the message, so \"it holds 1048577 bytes\" also matches when
        // more text follows.
        const char* why;
    } cases[] = {
        {"real", Storage::Read::Outcome::Read, ""},
        {"missing", Storage::Read::Outcome::Missing, ""},
        {"link", Storage::Read::Outcome::Unreadable, "it is a symbolic link, not a regular file"},
        {"fifo", Storage::Read::Outcome::Unreadable, "it is a special file, not a regular file"},
        {"folder", Storage::Read::Outcome::Unreadable, "it is a directory, not a regular file"},
        {"huge", Storage::Read::Outcome::Unreadable, "it holds 209715200 bytes, more than the 1048576 it may"},
        {"at limit", Storage::Read::Outcome::Read, ""},
        {"past limit", Storage::Read::Outcome::Unreadable, "it holds 1048577 bytes"},
    };
    Storage storage(dir.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening a FIFO for reading normally waits until somebody opens it for writing, which
        // nobody does here.
        const auto start = std::chrono::steady_clock::now();
        const Storage::Read read = storage.load(c.name);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.why.rfind(c.why, 0), 0u) << read.why;
        if (c.outcome != Storage::Read::Outcome::Read) {
            EXPECT_TRUE(read.bytes.empty());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "it never waits on the name";
    }
}

TEST_F(StorageTest, AnUnreadableFileIsKeptAsideUnderANameThatSaysSoAndOnlyAFew) {
    Storage storage(dir.string());
    for (int i = 1; i <= 5; ++i) {
        // The text carries the round's number, which later shows which of the five files is at
        // which name.
        put(dir / "stats.Starhollow", "broken " + std::to_string(i));
        const auto kept = storage.keepAside("stats.Starhollow");
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, (dir / "stats.Starhollow.unreadable").string());
        EXPECT_FALSE(fs::exists(dir / "stats.Starhollow"));
    }
    // The newest first; the two oldest are gone.
    EXPECT_EQ(contentOf(dir / "stats.Starhollow.unreadable"), "broken 5");
    EXPECT_EQ(contentOf(dir / "stats.Starhollow.unreadable.1"), "broken 4");
    EXPECT_EQ(contentOf(dir / "stats.Starhollow.unreadable.2"), "broken 3");
    // Round 4 pushes out \"broken 1\" and round 5 \"broken 2\", so three files remain, which is
    // the number kKept must have.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), Storage::kKept);

    std::string why;
    // The last round moved the file away, so its name is free and there is nothing to rename.
    EXPECT_FALSE(storage.keepAside("stats.Starhollow", &why));
    EXPECT_EQ(why, "there is nothing to keep");
    fs::create_directories(dir / "player.text");
    EXPECT_FALSE(storage.keepAside("player.text", &why));
    EXPECT_TRUE(fs::is_directory(dir / "player.text")) << "a folder is nobody's save and stays where it is";
}

TEST_F(StorageTest, ATemporaryFileLeftByAKillIsRemovedAtStart) {
    put(dir / "player.text.tmp", "half a sa");
    put(dir / "player.text", "whole");
    // A folder at a temporary name, to show that the clean-up checks what it finds before it
    // removes it.
    fs::create_directories(dir / "stats.Starhollow.tmp");
    Storage storage(dir.string());
    testing_support::LogCapture log;
    // Takes the name of the save and works out the temporary name itself.
    storage.removeLeftovers("player.text");
    storage.removeLeftovers("stats.Starhollow");
    EXPECT_FALSE(fs::exists(dir / "player.text.tmp"));
    EXPECT_TRUE(fs::is_directory(dir / "stats.Starhollow.tmp")) << "only files are removed";
    EXPECT_EQ(contentOf(dir / "player.text"), "whole");
    // The one line is for the removed file; the folder left in place adds none.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(StorageTest, OneProcessHoldsAFoldersLockAndItGoesWithIt) {
    eng::FolderLock first = eng::FolderLock::take(dir.string());
    ASSERT_TRUE(first.held()) << first.why();
    // Another open of the lock file is another holder, as another process would be.
    eng::FolderLock second = eng::FolderLock::take(dir.string());
    EXPECT_EQ(second.outcome(), eng::FolderLock::Outcome::InUse);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child answers through its exit status. _exit leaves at once, without running destructors
    // or the rest of the test program a second time.
    if (child == 0) _exit(eng::FolderLock::take(dir.string()).outcome() == eng::FolderLock::Outcome::InUse ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "another process finds the folder in use";
    // Assigning an empty lock lets go of the one held, so the next take succeeds.
    first = eng::FolderLock();
    // The lock is a temporary and is released at the end of this statement, which leaves the
    // folder free for the steps below.
    EXPECT_TRUE(eng::FolderLock::take(dir.string()).held());

    // A link at the lock's name is not followed: it is replaced by a lock file of the folder's own.
    put(dir / "elsewhere", "untouched");
    // Clears the name for the link, as a symbolic link cannot be created where a file already
    // exists.
    fs::remove(dir / eng::kLockFileName);
    fs::create_symlink(dir / "elsewhere", dir / eng::kLockFileName);
    EXPECT_TRUE(eng::FolderLock::take(dir.string()).held());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / eng::kLockFileName)));
    EXPECT_EQ(contentOf(dir / "elsewhere"), "untouched");
    // A tool that only looks creates nothing.
    fs::create_directories(dir / "bare");
    EXPECT_TRUE(eng::FolderLock::take((dir / "bare").string(), false).held());
    EXPECT_TRUE(fs::is_empty(dir / "bare"));
}

TEST_F(StorageTest, AProcessKilledWhileItsWriterSavesLeavesTheOldOrTheNewFile) {
    // Each save is one of several versions, every one of them large enough that a kill often lands
    // inside the write; whatever the moment of the kill, the file must be one whole version.
    auto version = [](int n) { return std::string(64 * 1024 + n, static_cast<char>('a' + n % 26)); };
    {
        // A whole file must exist before the first round, because the child may be killed before
        // it has saved anything. There is no drain: the test relies on the storage finishing its
        // write when the scope ends.
        Storage first(dir.string());
        first.write("save", version(0));
    }
    // A fixed seed gives the same series of waits in every run, between 200 and 3199 microseconds.
    std::mt19937 rng(7);
    for (int round = 0; round < 30; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The lightest durability is enough here, because killing a process does not lose what
            // it already handed to the kernel.
            Storage writer(dir.string(), Storage::Durability::RenameOnly);
            // Runs until the kill. The number goes from 1 to 25 and back to 1, so version 0 can
            // come just from the first storage.
            for (int n = 1;; n = n % 25 + 1) writer.write("save", version(n));
        }
        ::usleep(200 + rng() % 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        Storage storage(dir.string());
        auto bytes = storage.read("save");
        // These two checks must stop the test: the lines below use the bytes and subtract 65536
        // from their size, which would wrap round for a shorter file.
        ASSERT_TRUE(bytes);
        ASSERT_GE(bytes->size(), 64u * 1024);
        // The length tells the version. A file of 65539 bytes must be version 3 and hold nothing
        // but the letter d, so a cut file or a mix of two versions does not match.
        const int n = static_cast<int>(bytes->size() - 64 * 1024);
        ASSERT_EQ(*bytes, version(n)) << "round " << round << ": a broken file of " << bytes->size() << " bytes";
    }
}
