#include "engine/core/storage.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "support/allocation_counter.hpp"
#include "support/log_capture.hpp"

namespace fs = std::filesystem;
using eng::Storage;

namespace {

class StorageTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("storage_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST(StoragePath, JoinsFolderAndNameWithOneSeparator) {
    EXPECT_EQ(Storage("/data").pathOf("player.text"), "/data/player.text");
    EXPECT_EQ(Storage("/data/").pathOf("player.text"), "/data/player.text");
    EXPECT_EQ(Storage("").pathOf("player.text"), "player.text");
}

TEST(StoragePath, OnlyPlainFileNamesAreValid) {
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "x..y"}) EXPECT_FALSE(Storage::isValidName(bad)) << bad;
    for (const char* good : {"player.text", "stats.Starhollow", ".hidden"}) EXPECT_TRUE(Storage::isValidName(good)) << good;
}

TEST_F(StorageTest, WritesReadsAndReplacesWholeFiles) {
    Storage storage(dir.string());
    EXPECT_FALSE(storage.exists("a"));
    EXPECT_FALSE(storage.read("a"));
    ASSERT_TRUE(storage.write("a", std::string("first\0bytes", 11)));
    EXPECT_TRUE(storage.exists("a"));
    EXPECT_EQ(storage.read("a"), std::string("first\0bytes", 11));
    ASSERT_TRUE(storage.write("a", "2"));
    EXPECT_EQ(storage.read("a"), "2");
    ASSERT_TRUE(storage.write("a", ""));
    EXPECT_EQ(storage.read("a"), "");
    EXPECT_FALSE(fs::exists(dir / "a.tmp")) << "no temporary file is left behind";
}

TEST_F(StorageTest, RefusesNamesThatLeaveTheFolder) {
    testing_support::LogCapture log;
    Storage storage((dir / "inner").string());
    fs::create_directories(dir / "inner");
    EXPECT_FALSE(storage.write("../escaped", "x"));
    EXPECT_FALSE(fs::exists(dir / "escaped"));
    EXPECT_FALSE(storage.read("../escaped"));
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.containsSubstring("not a plain file name"));
}

TEST_F(StorageTest, MissingFolderFailsWithOneLogLineNotOnePerSave) {
    testing_support::LogCapture log;
    Storage storage((dir / "missing").string());
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(storage.write("player.text", "x"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.containsSubstring("player.text.tmp")) << log.lines().front();
    // Another file fails on its own line; recovery is told once.
    EXPECT_FALSE(storage.write("stats.Starhollow", "x"));
    EXPECT_EQ(log.lines().size(), 2u);
    fs::create_directories(dir / "missing");
    EXPECT_TRUE(storage.write("player.text", "x"));
    EXPECT_TRUE(log.containsSubstring("saved again after 50 failed write(s)"));
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(StorageTest, AWriteOfAFileWrittenBeforeAllocatesNothingUnlessItFails) {
    // A file's paths are made at its first write; the game then saves it as often as once a frame.
    for (auto durability : {Storage::Durability::Synced, Storage::Durability::Ordered, Storage::Durability::RenameOnly}) {
        Storage storage(dir.string(), durability);
        ASSERT_TRUE(storage.write("player.text", "first"));
        testing_support::AllocationCounter allocations;
        ASSERT_TRUE(storage.write("player.text", "second"));
        EXPECT_EQ(allocations.count(), 0u) << static_cast<int>(durability);
        EXPECT_EQ(storage.read("player.text"), "second");
    }
    // A failure still says which file and why, and recovery is still told.
    Storage storage(dir.string());
    ASSERT_TRUE(storage.write("player.text", "old save"));
    fs::create_directories(dir / "player.text.tmp" / "blocker");
    testing_support::LogCapture log;
    EXPECT_FALSE(storage.write("player.text", "new save"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind("storage: cannot create " + (dir / "player.text.tmp").string() + ": ", 0), 0u)
        << log.lines()[0];
    fs::remove_all(dir / "player.text.tmp");
    EXPECT_TRUE(storage.write("player.text", "new save"));
    EXPECT_EQ(log.lines().back(), "storage: " + (dir / "player.text").string() + " saved again after 1 failed write(s)");
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFile) {
    Storage storage(dir.string());
    ASSERT_TRUE(storage.write("player.text", "old save"));
    // A directory where the temporary file must go makes the write fail, even for root.
    fs::create_directories(dir / "player.text.tmp" / "blocker");
    testing_support::LogCapture log;
    EXPECT_FALSE(storage.write("player.text", "new save"));
    EXPECT_EQ(storage.read("player.text"), "old save");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewFile) {
    // Each save is one of several versions, every one of them large enough that a kill often lands
    // inside the write; whatever the moment of the kill, the file must be one whole version.
    auto version = [](int n) { return std::string(64 * 1024 + n, static_cast<char>('a' + n % 26)); };
    Storage storage(dir.string(), Storage::Durability::RenameOnly);
    ASSERT_TRUE(storage.write("save", version(0)));
    std::mt19937 rng(7);
    for (int round = 0; round < 30; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Storage writer(dir.string(), Storage::Durability::RenameOnly);
            for (int n = 1;; n = n % 25 + 1) writer.write("save", version(n));
        }
        ::usleep(200 + rng() % 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        auto bytes = storage.read("save");
        ASSERT_TRUE(bytes);
        ASSERT_GE(bytes->size(), 64u * 1024);
        const int n = static_cast<int>(bytes->size() - 64 * 1024);
        ASSERT_EQ(*bytes, version(n)) << "round " << round << ": a broken file of " << bytes->size() << " bytes";
    }
}
