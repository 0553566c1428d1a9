/*
 * Checks how the save record is read from and written to the data folder, and what happens when
 * the file or the storage is missing. Most tests use the fixture's storage; the last gives none
 * and expects refusals and a log line instead of a crash.
 */
#include "game/state/data_manager.hpp"

#include <gtest/gtest.h>

#include "game/state/save_json.hpp"
#include "state/state_fixture.hpp"
#include "support/log_capture.hpp"

using game::DataManager;

namespace {
class DataManagerTest : public statetest::StateFixture {
protected:
    // Each call adds a new manager with its own record, so a test that needs one across several
    // steps keeps the reference.
    DataManager& manager() { return world->create("dm").add<DataManager>(storage.get()); }
};
}  // namespace

TEST_F(DataManagerTest, ReadingAMissingFileWarnsAndGivesEmptyText) {
    testing_support::LogCapture log;
    EXPECT_EQ(manager().ReadFromFile("player.text"), "");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"fileNotFound"});
}

TEST_F(DataManagerTest, PathsPresenceAndWholeFileWrites) {
    DataManager& dm = manager();
    EXPECT_EQ(dm.file, "player.text");
    EXPECT_EQ(dm.GetFilePath("player.text"), (folder / "player.text").string());
    EXPECT_FALSE(dm.IsFilePresent());
    EXPECT_TRUE(dm.writeToFile(dm.file, "{\"Coins\":3}"));
    EXPECT_TRUE(dm.IsFilePresent());
    EXPECT_EQ(dm.ReadFromFile(dm.file), "{\"Coins\":3}");
}

TEST_F(DataManagerTest, LoadJsonReplacesTheRecordOnlyWhenTheFileIsAValidSave) {
    DataManager& dm = manager();
    // Absent from the file below, so it shows whether loading starts from a fresh record.
    dm.data.MaxLevelReached = 4;
    writeFile("player.text", R"({"Coins":3})");
    ASSERT_TRUE(dm.LoadJson());
    EXPECT_EQ(dm.data.Coins, 3);
    EXPECT_EQ(dm.data.MaxLevelReached, 0) << "a new record, not the old one overwritten";
    writeFile("player.text", R"({"Coins":"three"})");
    std::string why;
    EXPECT_FALSE(dm.LoadJson(&why));
    // The reason names the field that was refused.
    EXPECT_NE(why.find("\"Coins\""), std::string::npos);
    EXPECT_EQ(dm.data.Coins, 3) << "a refused file changes nothing";
}

TEST_F(DataManagerTest, WithoutStorageNothingIsWrittenAndNothingCrashes) {
    DataManager& dm = world->create("dm").add<DataManager>();
    testing_support::LogCapture log;
    EXPECT_FALSE(dm.SaveJson());
    EXPECT_FALSE(dm.LoadJson());
    EXPECT_FALSE(dm.IsFilePresent());
    EXPECT_FALSE(log.lines().empty());
}
