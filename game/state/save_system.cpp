#include "game/state/save_system.hpp"

#include "engine/core/log.hpp"

#include "game/state/save_legacy.hpp"

namespace game::SaveSystem {

bool SavePlayer(const PlayerData& record, eng::Storage& storage, std::string& bytes) {
    writeLegacySave(record, bytes);
    return storage.write(kFileName, bytes);
}

std::optional<PlayerData> loadPlayer(const eng::Storage& storage, std::string* why) {
    if (!storage.exists(kFileName)) {
        eng::log::error("save file not found in" + storage.pathOf(kFileName));
        if (why) *why = "the file does not exist";
        return std::nullopt;
    }
    auto bytes = storage.read(kFileName);
    if (!bytes) {
        if (why) *why = "the file cannot be read";
        return std::nullopt;
    }
    auto read = readLegacySave(*bytes);
    if (!read.record) {
        if (why) *why = read.error;
        return std::nullopt;
    }
    return PlayerData(*read.record);
}

}  // namespace game::SaveSystem
