#pragma once
// The two names the save record goes by: PlayerData2 is the JSON file's record, which
// DataManager keeps and reuses for every save; PlayerData is the legacy file's record, built fresh
// for every legacy save.

#include "game/state/save_record.hpp"

namespace game {

struct PlayerData2 : SaveRecord {
    PlayerData2() = default;
    explicit PlayerData2(const SaveRecord& r) : SaveRecord(r) {}
};

struct PlayerData : SaveRecord {
    PlayerData() = default;
    explicit PlayerData(const SaveRecord& r) : SaveRecord(r) {}
};

}  // namespace game
