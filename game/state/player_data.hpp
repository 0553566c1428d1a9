#pragma once
// The two names the save record goes by: PlayerData2 is the JSON file's record, which
// DataManager keeps and reuses for every save; PlayerData is the legacy file's record, as new for
// every legacy save.

#include "game/state/save_record.hpp"

namespace game {

class GameStats;

struct PlayerData2 : SaveRecord {
    PlayerData2() = default;
    explicit PlayerData2(const SaveRecord& r) : SaveRecord(r) {}
    // Copies every paired field from GameStats::stats into this record.
    void SaveData();
};

struct PlayerData : SaveRecord {
    PlayerData() = default;
    explicit PlayerData(const SaveRecord& r) : SaveRecord(r) {}
    // A new legacy record with the paired fields of gamestats.
    explicit PlayerData(const GameStats& gamestats);
    // Makes this record what PlayerData(gamestats) would be, in place: a record kept between saves
    // keeps the room of its arrays.
    void rebuildFrom(const GameStats& gamestats);
};

}  // namespace game
