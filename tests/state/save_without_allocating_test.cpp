// A save once warm keeps off the heap: the stage saves at every frame of its checkpoints, and a phone
// must not stall on the allocator there. The files it writes are the very bytes the game has always
// written for the same state (goldens in save_goldens.cpp).

#include <gtest/gtest.h>

#include "engine/core/storage_files.hpp"
#include "game/state/stats_record_copy.hpp"
#include "state/save_goldens.hpp"
#include "state/save_samples.hpp"
#include "state/state_fixture.hpp"
#include "support/allocation_counter.hpp"

using game::GameStats;
using game::SaveRecord;

namespace {

class SaveWithoutAllocating : public statetest::StateFixture {
protected:
    GameStats* stats = nullptr;
    void SetUp() override {
        StateFixture::SetUp();
        stats = &createState();
        // As if an earlier JSON file had held it: the JSON record keeps it, the legacy record is new.
        stats->myDataManager->data.MaxLevelReached = 5;
    }
    // Saves the state record holds and says how many heap blocks the save took; a save also costs
    // the frame no file-system call (the writer thread makes them), counted in fileSystemCalls.
    size_t saveCounting(const SaveRecord& record) {
        game::copyRecordToStats(record, *stats);
        const size_t calls = eng::storage_files::callsOnThisThread();
        testing_support::AllocationCounter allocations;
        stats->SaveStats();
        const size_t count = allocations.count();
        fileSystemCalls = eng::storage_files::callsOnThisThread() - calls;
        return count;
    }
    size_t fileSystemCalls = 0;
};

std::string legacyGolden(std::string_view valuesHex) {
    return statetest::fromHex(statetest::kLegacyHeadHex) + statetest::fromHex(valuesHex);
}

}  // namespace

TEST_F(SaveWithoutAllocating, ASaveOnceWarmAllocatesNothingAndWritesTheSameBytes) {
    const SaveRecord busy = statetest::fullRecord(), quiet = statetest::quietRecord();
    saveCounting(quiet);  // the first save sizes the buffers and names the files

    // Every number longer than the save before: the room kept is enough for the widest text.
    EXPECT_EQ(saveCounting(busy), 0u);
    EXPECT_EQ(fileSystemCalls, 0u);
    EXPECT_EQ(readFile("player.text"), statetest::kBusyJson);
    EXPECT_EQ(readFile("stats.Starhollow"), legacyGolden(statetest::kBusyLegacyValuesHex));

    // Shorter ones: nothing of the longer text is left over.
    EXPECT_EQ(saveCounting(quiet), 0u);
    EXPECT_EQ(fileSystemCalls, 0u);
    EXPECT_EQ(readFile("player.text"), statetest::kQuietJson);
    EXPECT_EQ(readFile("stats.Starhollow"), legacyGolden(statetest::kQuietLegacyValuesHex));
}
