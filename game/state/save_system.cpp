/*
 * Carries a player record to and from the legacy file by joining the legacy codec to the storage
 * folder. Loading sorts out a missing file, an unreadable one and refused content in that order,
 * so the codec sees only bytes that were really read.
 */
#include "game/state/save_system.hpp"

#include "engine/core/log.hpp"

#include "game/state/save_legacy.hpp"

namespace game::SaveSystem {

bool SavePlayer(const PlayerData& record, eng::Storage& storage, std::string& bytes) {
    writeLegacySave(record, bytes);
    return storage.write(kFileName, bytes);
}

std::optional<PlayerData> loadPlayer(const eng::Storage& storage, std::string* why) {
    eng::Storage::Read bytes = storage.load(kFileName);
    if (bytes.outcome == eng::Storage::Read::Outcome::Missing) {
        eng::log::error("save file not found in" + storage.pathOf(kFileName));
        if (why) *why = "the file does not exist";
        return std::nullopt;
    }
    if (bytes.outcome == eng::Storage::Read::Outcome::Unreadable) {
        if (why) *why = bytes.why;
        return std::nullopt;
    }
    // Refused content gives no record at all; mended content is accepted, and its notes go to the
    // log as warnings.
    auto read = readLegacySave(bytes.bytes);
    if (!read.record) {
        if (why) *why = read.error;
        return std::nullopt;
    }
    for (const std::string& note : read.notes) eng::log::warn(storage.pathOf(kFileName) + ": " + note);
    return PlayerData(*read.record);
}

}  // namespace game::SaveSystem
