#pragma once
// The pairs of GameStats fields and save record fields, one list for both directions.

#include "game/state/save_record.hpp"

namespace game {

class GameStats;

// Saving: every paired field of stats into record; MaxLevelReached and the array entries beyond
// the fixed ranges keep what the record held.
void copyStatsToRecord(const GameStats& stats, SaveRecord& record);
// Loading: every paired field of record into stats. Array entries that either side lacks are
// skipped, the others are still copied.
void copyRecordToStats(const SaveRecord& record, GameStats& stats);

}  // namespace game
