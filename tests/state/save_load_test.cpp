// Loading and saving through GameStats: which file is used, what is copied, what survives.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "game/state/player_data.hpp"
#include "game/state/save_json.hpp"
#include "game/state/save_legacy.hpp"
#include "game/state/stats_record_copy.hpp"
#include "state/save_samples.hpp"
#include "state/state_fixture.hpp"
#include "support/log_capture.hpp"

using game::GameStats;
using game::SaveRecord;

namespace {

// Points the tests at the two save files by full path, as the log lines name them, and builds
// records that differ from a new one only where a test looks.
class SaveLoad : public statetest::StateFixture {
protected:
    std::string legacyPath() const { return (folder / "stats.Starhollow").string(); }
    std::string jsonPath() const { return (folder / "player.text").string(); }
    // All other fields keep a new record's values, so the coin count alone tells which file a
    // state was loaded from.
    static SaveRecord recordWithCoins(float coins) {
        SaveRecord r;
        r.Coins = coins;
        return r;
    }
    // A record as GameStats would save it (all paired fields), from the sample values.
    static SaveRecord pairedSample() {
        // The full record has MaxLevelReached 5 and entry 16 true, which GameStats does not carry.
        // They go back to 0 and false, the values a record built from the state holds.
        SaveRecord r = statetest::fullRecord();
        r.MaxLevelReached = 0;
        r.AchivementConditions[15] = r.AchivementConditions[16] = false;
        return r;
    }
};

}  // namespace

TEST_F(SaveLoad, FirstStartKeepsTheInitialValuesAndTheFirstSaveWritesBothFiles) {
    testing_support::LogCapture log;
    GameStats& stats = createState();
    // The lines are compared whole and in order: the legacy path announces itself before it finds
    // no file. For the same reason debugLoad names the path that was tried, not a success.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"loaded binary", "save file not found in" + legacyPath()}));
    EXPECT_EQ(stats.debugLoad, "Loaded from binary");
    EXPECT_EQ(stats.crystals, 100);
    EXPECT_EQ(stats.numOfHearts, 6);
    stats.SaveStats();
    EXPECT_TRUE(fileExists("player.text"));
    EXPECT_TRUE(fileExists("stats.Starhollow"));
}

TEST_F(SaveLoad, JsonIsPreferredOverTheLegacyFile) {
    writeFile("player.text", game::writeSaveJson(recordWithCoins(5)));
    // Bytes the legacy reader would refuse, so opening this file at all would add a line to the
    // log.
    writeFile("stats.Starhollow", "not even a legacy file");
    testing_support::LogCapture log;
    GameStats& stats = createState();
    EXPECT_EQ(stats.coins, 5);
    EXPECT_EQ(stats.debugLoad, "Loaded from Json");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"loaded from Json"}) << "the legacy file is not opened";
}

TEST_F(SaveLoad, OnlyTheLegacyFileLoadsAndTheNextSaveCreatesTheJsonFile) {
    writeFile("stats.Starhollow", game::writeLegacySave(recordWithCoins(7)));
    testing_support::LogCapture log;
    GameStats& stats = createState();
    EXPECT_EQ(stats.coins, 7);
    EXPECT_EQ(stats.debugLoad, "Loaded from binary");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"loaded binary"});
    // Loading alone must not write the JSON file, or the read below would prove nothing about the
    // save.
    ASSERT_FALSE(fileExists("player.text"));
    stats.SaveStats();
    auto json = game::readSaveJson(readFile("player.text"));
    ASSERT_TRUE(json.record) << json.error;
    EXPECT_EQ(json.record->Coins, 7);
}

TEST_F(SaveLoad, MissingJsonKeysTakeTheNewRecordsDefaults) {
    // The load copies the whole record over the state and does not merge the keys it found:
    // crystals drop from the first start's 100 to 0 and hearts from 6 to 0.
    writeFile("player.text", R"({"Coins":12,"AchivementConditions":[true]})");
    GameStats& stats = createState();
    EXPECT_EQ(stats.coins, 12);
    EXPECT_EQ(stats.crystals, 0) << "a missing key is the new record's 0, not the first-start value";
    EXPECT_EQ(stats.numOfHearts, 0);
    EXPECT_FALSE(stats.skinConditions[0]);
    // The one-entry array copies entry 0 and skips the entries it lacks.
    EXPECT_TRUE(stats.AchivementConditions[0]);
}

TEST_F(SaveLoad, ArraysOfOtherLengthsComeAtTheRecordsAndWhatIsEarnedAfterThemLasts) {
    // An empty achievements array once stayed empty for good: nothing earned later reached the file.
    std::string forty = "[true";
    // One entry is already in the text, so 39 more make 40, which is 23 beyond the 17 a record
    // holds.
    for (int i = 1; i < 40; ++i) forty += ",true";
    forty += "]";
    // A cleared vector makes the legacy writer store an array of length 0, which no new record
    // would give.
    SaveRecord emptyAchievements;
    emptyAchievements.AchivementConditions.clear();
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        const char* note;
    } cases[] = {
        {"JSON, empty", "player.text", R"({"AchivementConditions":[],"unlockedRunes":[false,true]})",
         "holds 0 entries, not 17: the missing ones start as new"},
        {"JSON, longer", "player.text", "{\"AchivementConditions\":" + forty + "}",
         "holds 40 entries, not 17: the ones beyond are dropped"},
        {"legacy, empty", "stats.Starhollow", game::writeLegacySave(emptyAchievements),
         "holds 0 entries, not 17: the missing ones start as new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a folder without the last one's files. A player.text left by the second
        // case would be preferred, and the legacy case would never open its own file.
        SetUp();
        writeFile(c.file, c.bytes);
        testing_support::LogCapture log;
        GameStats& stats = createState();
        EXPECT_TRUE(log.containsSubstring(std::string("\"AchivementConditions\" ") + c.note)) << c.note;
        // Entry 14 is the last one GameStats carries and lies beyond anything an empty array held,
        // so it lasts only if the load brought the record to 17 entries.
        stats.AchivementConditions[14] = true;
        stats.SaveStats();
        // Reads the JSON file just saved, because it is preferred even in the case that began with
        // a legacy file.
        GameStats& again = restart();
        EXPECT_TRUE(again.AchivementConditions[14]);
        auto json = game::readSaveJson(readFile("player.text"));
        ASSERT_TRUE(json.record) << json.error;
        EXPECT_EQ(json.record->AchivementConditions.size(), 17u);
        // The length was mended in the file too: reading it back finds nothing to remark on.
        EXPECT_TRUE(json.notes.empty());
        auto legacy = game::readLegacySave(readFile("stats.Starhollow"));
        ASSERT_TRUE(legacy.record) << legacy.error;
        EXPECT_EQ(legacy.record->AchivementConditions.size(), 17u);
    }
}

// The JSON save writes the data manager's record, which the load filled, with the paired fields
// copied over it. Values the state does not carry, here 5 and entry 16, pass through untouched.
TEST_F(SaveLoad, MaxLevelReachedAndUnpairedAchievementsSurviveASave) {
    SaveRecord saved;
    saved.MaxLevelReached = 5;
    saved.AchivementConditions[16] = true;
    writeFile("player.text", game::writeSaveJson(saved));
    createState().SaveStats();
    auto json = game::readSaveJson(readFile("player.text"));
    ASSERT_TRUE(json.record);
    EXPECT_EQ(json.record->MaxLevelReached, 5);
    EXPECT_TRUE(json.record->AchivementConditions[16]);
    // The legacy record is built fresh from the state: nothing of the file is kept.
    auto legacy = game::readLegacySave(readFile("stats.Starhollow"));
    ASSERT_TRUE(legacy.record);
    EXPECT_EQ(legacy.record->MaxLevelReached, 0);
}

// A legacy load fills the state but not the data manager's record. The 5 in the old file therefore
// has no way into the JSON file, which gets the new record's 0.
TEST_F(SaveLoad, AfterALegacyOnlyLoadTheJsonFileGetsTheDataManagersRecordAsItStood) {
    SaveRecord saved;
    saved.MaxLevelReached = 5;
    writeFile("stats.Starhollow", game::writeLegacySave(saved));
    createState().SaveStats();
    auto json = game::readSaveJson(readFile("player.text"));
    ASSERT_TRUE(json.record);
    EXPECT_EQ(json.record->MaxLevelReached, 0);
}

TEST_F(SaveLoad, EveryPairedFieldSurvivesASaveAndARestart) {
    GameStats& stats = createState();
    game::copyRecordToStats(pairedSample(), stats);
    stats.AchivementConditions[14] = true;
    stats.SaveStats();
    // Taken from the state and not from the sample, so both sides of the later comparisons went
    // through the same conversion and differ only if a file lost something.
    const SaveRecord before = game::PlayerData(stats);
    GameStats& again = restart();
    EXPECT_EQ(again.debugLoad, "Loaded from Json");
    EXPECT_EQ(static_cast<SaveRecord>(game::PlayerData(again)), before);
    EXPECT_TRUE(again.AchivementConditions[14]);
    // The legacy file alone holds the same progress.
    std::filesystem::remove(folder / "player.text");
    GameStats& fromLegacy = restart();
    // Shows that this state really came from the second file; equal values alone could not tell
    // the two apart.
    EXPECT_EQ(fromLegacy.debugLoad, "Loaded from binary");
    EXPECT_EQ(static_cast<SaveRecord>(game::PlayerData(fromLegacy)), before);
}

TEST_F(SaveLoad, ACorruptJsonFileFallsBackToTheLegacyFileWithOneLine) {
    writeFile("stats.Starhollow", game::writeLegacySave(recordWithCoins(9)));
    // Cut off inside the second key, after a complete Coins of 12. Getting 9 below shows that
    // nothing from the broken file is applied, not even the part before the cut.
    writeFile("player.text", R"({"Coins":12,"Crys)");
    testing_support::LogCapture log;
    GameStats& stats = createState();
    EXPECT_EQ(stats.coins, 9);
    EXPECT_EQ(stats.debugLoad, "Loaded from binary");
    // An ASSERT, because the lines are indexed next.
    ASSERT_EQ(log.lines().size(), 2u);
    // Searching from position 0 and expecting 0 tests for a prefix, which leaves the parser's own
    // wording after it free to change.
    EXPECT_EQ(log.lines()[0].rfind(jsonPath() + " cannot be loaded (not JSON", 0), 0u) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("loading " + legacyPath() + " instead"), std::string::npos);
    EXPECT_EQ(log.lines()[1], "loaded binary");
}

TEST_F(SaveLoad, AWrongTypeInJsonFallsBackToo) {
    writeFile("stats.Starhollow", game::writeLegacySave(recordWithCoins(9)));
    // Well-formed JSON this time. One value of the wrong type rejects the whole file; Coins is not
    // just set to its default, which would give 0 and not 9.
    writeFile("player.text", R"({"Coins":"many"})");
    EXPECT_EQ(createState().coins, 9);
}

TEST_F(SaveLoad, WhenNeitherFileLoadsTheInitialValuesAreKept) {
    writeFile("player.text", "{");
    // The first 100 bytes of a good file end inside a string, hence the reason expected below. A
    // change to the bytes at the head of the format moves the cut and that text with it.
    writeFile("stats.Starhollow", game::writeLegacySave(SaveRecord{}).substr(0, 100));
    testing_support::LogCapture log;
    GameStats& stats = createState();
    EXPECT_EQ(stats.crystals, 100);
    EXPECT_EQ(stats.numOfHearts, 6);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[2].rfind(legacyPath() + " cannot be loaded (string of 10 bytes", 0), 0u) << log.lines()[2];
    EXPECT_NE(log.lines()[2].find("the initial values are kept"), std::string::npos);
}

TEST_F(SaveLoad, AnUnreadableFileIsKeptAsideBeforeTheNextSaveReplacesIt) {
    // Nine coins mark a state that came from the good legacy file; the cases that end at 0 fell
    // through to the initial values.
    const std::string legacy9 = game::writeLegacySave(recordWithCoins(9));
    struct Case {
        const char* name;
        std::string json, legacy;  // "" for no file
        bool jsonIsFolder;
        float coins;                 // what the game starts from
        std::vector<std::string> kept;  // the copies beside the files afterwards
    } cases[] = {
        {"an unreadable legacy file and no JSON", "", "garbage", false, 0, {"stats.Starhollow.unreadable"}},
        {"unreadable JSON beside a good legacy file", "{\"Coins\":", legacy9, false, 9, {"player.text.unreadable"}},
        {"both unreadable", "{", "garbage", false, 0, {"player.text.unreadable", "stats.Starhollow.unreadable"}},
        {"a folder at the JSON's name is nobody's save", "", legacy9, true, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case in a new folder, since the count of kept copies below takes in
        // everything it finds there.
        SetUp();
        if (!c.json.empty()) writeFile("player.text", c.json);
        // A directory is not a save that failed to read, so the load goes on to the legacy file
        // and sets nothing aside.
        if (c.jsonIsFolder) std::filesystem::create_directories(folder / "player.text");
        writeFile("stats.Starhollow", c.legacy);
        testing_support::LogCapture log;
        GameStats& stats = createState();
        EXPECT_EQ(stats.coins, c.coins);
        for (const std::string& kept : c.kept) {
            EXPECT_TRUE(log.containsSubstring("; kept as " + (folder / kept).string())) << kept;
            // The first letter tells the two names apart: 'p' for player.text, otherwise the
            // legacy file.
            EXPECT_EQ(readFile(kept), kept[0] == 'p' ? c.json : c.legacy) << "the very bytes, for support to recover";
        }
        stats.SaveStats();
        // Saves are written on another thread. Without this wait the folder could be listed before
        // the new files have replaced the old.
        storage->drain();
        std::size_t unreadable = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            unreadable += entry.path().filename().string().find(".unreadable") != std::string::npos;
        EXPECT_EQ(unreadable, c.kept.size()) << "the save replaced the files, not the kept copies";
        if (c.jsonIsFolder) {
            // The folder stays, so the JSON file cannot be saved; there was never a file to keep.
            EXPECT_TRUE(log.containsSubstring("it is a directory; nothing is saved under that name"));
            EXPECT_FALSE(log.containsSubstring("the previous file is kept"));
        }
    }
    // A folder the game cannot write moves nothing: it will not save over the file either.
    SetUp();
    writeFile("stats.Starhollow", "garbage");
    // Opens the same folder a second time without the right to write, which the fixture's own
    // storage has.
    eng::Storage readOnly(folder.string(), {.access = eng::Storage::Access::ReadOnly});
    GameStats authored;
    content::applyFirstStartValues(authored);
    // The state is put together by hand to give it the read-only storage, and the data manager is
    // set before the state is added, so that the load already uses it.
    authored.myDataManager = &world->create("dm2").add<game::DataManager>(&readOnly);
    testing_support::LogCapture log;
    world->create("GameStats").add<GameStats>(authored);
    EXPECT_FALSE(log.containsSubstring("kept as"));
    EXPECT_EQ(readFile("stats.Starhollow"), "garbage");
}

TEST_F(SaveLoad, AnUnwritableFolderLetsTheGameGoOnWithOneLinePerFile) {
    GameStats& stats = createState();
    // With the folder gone, neither temporary file can be created, so every save below fails for
    // both files.
    std::filesystem::remove_all(folder);
    testing_support::LogCapture log;
    for (int i = 0; i < 20; ++i) {
        stats.coins = static_cast<float>(i);
        stats.SaveStats();
        storage->drain();  // each save its own attempt, none superseded by the next
    }
    // Twenty rounds of two files make 40 failed writes, yet each file is reported once.
    EXPECT_EQ(log.lines().size(), 2u) << "one line for each file, not one per save";
    EXPECT_TRUE(log.containsSubstring("stats.Starhollow.tmp"));
    EXPECT_TRUE(log.containsSubstring("player.text.tmp"));
    std::filesystem::create_directories(folder);
    stats.SaveStats();
    // The last round left 19 coins. Finding them after a restart shows that saving resumes by
    // itself once the folder is back.
    EXPECT_EQ(restart().coins, 19);
}

TEST_F(SaveLoad, AFailedJsonWriteStillWritesTheLegacyFileAndKeepsTheOldJson) {
    GameStats& stats = createState();
    stats.coins = 1;
    stats.SaveStats();
    // The first save must be on disk before the obstacle goes up, or there would be no old JSON
    // file to keep.
    storage->drain();
    // A directory with something in it cannot be opened as a file, nor removed by a plain remove,
    // so the JSON write fails before its rename.
    std::filesystem::create_directories(folder / "player.text.tmp" / "blocker");
    stats.coins = 2;
    stats.SaveStats();
    EXPECT_EQ(game::readLegacySave(readFile("stats.Starhollow")).record->Coins, 2);
    EXPECT_EQ(game::readSaveJson(readFile("player.text")).record->Coins, 1);
}

TEST_F(SaveLoad, KillingTheGameWhileItSavesNeverLeavesASaveThatFailsToLoad) {
    // Puts both files in place first, so a child killed before its first save finishes still
    // leaves something to load.
    createState().SaveStats();
    storage->drain();
    // The fixed seed repeats the same delays, from 500 to 5499 microseconds, though where in a
    // save each kill lands still varies.
    std::mt19937 rng(11);
    for (int round = 0; round < 15; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: it saves until it is killed, so it runs none of the
        // checks below.
        if (child == 0) {
            // A process of its own has a writer thread of its own; the parent's is not in the child.
            eng::Storage own(folder.string());
            GameStats& stats = *GameStats::stats;
            stats.myDataManager->setStorage(&own);
            for (int i = 1;; ++i) {
                stats.coins = static_cast<float>(i);
                // Stays within entries 0 to 14, the ones GameStats carries, and keeps the flags
                // changing along with the coins.
                stats.AchivementConditions[i % 15] = true;
                stats.SaveStats();
            }
        }
        ::usleep(500 + rng() % 5000);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        testing_support::LogCapture log;
        eng::World fresh;
        GameStats& loaded = content::addGameState(fresh.create("GameStats"), *storage);
        ASSERT_EQ(loaded.debugLoad, "Loaded from Json") << "round " << round;
        // Nothing but the load, and the removal of a temporary file the kill left.
        for (const std::string& line : log.lines())
            if (line != "loaded from Json") {
                ASSERT_NE(line.find("left by a save that did not finish"), std::string::npos) << line;
            }
        ASSERT_TRUE(log.contains("loaded from Json"));
        EXPECT_FALSE(std::filesystem::exists(folder / "player.text.tmp"));
        // Read directly, because the load above is content with the JSON file and would not notice
        // a damaged legacy one.
        auto legacy = game::readLegacySave(readFile("stats.Starhollow"));
        ASSERT_TRUE(legacy.record) << legacy.error;
        world = std::make_unique<eng::World>();
        // The next child finds its state through GameStats::stats. That must be one in the
        // fixture's world, since the one loaded above is destroyed with its own world at the end
        // of the round.
        createState();
    }
}

TEST_F(SaveLoad, TemporaryFilesAKillLeftAreRemovedWhenTheGameStarts) {
    writeFile("player.text", game::writeSaveJson(recordWithCoins(7)));
    // Holds 8 coins against the finished file's 7, so the count shows which of the two was read.
    writeFile("player.text.tmp", "{\"Coins\":8");
    // There is no finished legacy file beside this one: the cleaning up does not depend on it.
    writeFile("stats.Starhollow.tmp", "half a legacy save");
    testing_support::LogCapture log;
    GameStats& stats = createState();
    EXPECT_EQ(stats.coins, 7) << "the whole save is the one loaded";
    EXPECT_FALSE(fileExists("player.text.tmp"));
    EXPECT_FALSE(fileExists("stats.Starhollow.tmp"));
    std::size_t told = 0;
    for (const std::string& line : log.lines()) told += line.find("left by a save that did not finish") != std::string::npos;
    // One line for each temporary file removed.
    EXPECT_EQ(told, 2u);
}
