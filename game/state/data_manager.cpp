/*
 * Moves the player's record between memory and a JSON file through a storage that may be absent.
 * Saving refreshes the record, turns it into text and writes that; loading reads and parses the
 * file and replaces the record only at the very end, once nothing can fail any more. Without a
 * storage, a save logs an error and returns false.
 */
#include "game/state/data_manager.hpp"

#include "engine/core/log.hpp"

#include "game/state/save_json.hpp"

namespace game {

bool DataManager::SaveJson() {
    // Has to come first, since the text is built from the record and would otherwise hold the
    // state of the previous save or load.
    data.SaveData();
    writeSaveJson(data, json_);
    return writeToFile(file, json_);
}

bool DataManager::LoadJson(std::string* why) {
    eng::Storage::Read text = storage_ ? storage_->load(file) : eng::Storage::Read{};
    if (text.outcome == eng::Storage::Read::Outcome::Missing) {
        eng::log::warn("fileNotFound");
        if (why) *why = "the file does not exist";
        return false;
    }
    if (text.outcome == eng::Storage::Read::Outcome::Unreadable) {
        if (why) *why = text.why;
        return false;
    }
    auto read = readSaveJson(text.bytes);
    if (!read.record) {
        if (why) *why = read.error;
        return false;
    }
    // Notes come with a usable record, so they are logged and the load goes on.
    for (const std::string& note : read.notes) eng::log::warn(GetFilePath(file) + ": " + note);
    data = PlayerData2(*read.record);
    return true;
}

bool DataManager::writeToFile(std::string_view fileName, std::string_view json) {
    if (!storage_) {
        eng::log::error(std::string(fileName) + ": no data folder to save in");
        return false;
    }
    return storage_->write(fileName, json);
}

// Empty text can stand for an empty, a missing or an unreadable file; LoadJson is the one that
// hands its caller a reason.
std::string DataManager::ReadFromFile(std::string_view fileName) {
    if (storage_) {
        if (auto text = storage_->read(fileName)) return std::move(*text);
        if (storage_->exists(fileName)) return {};  // unreadable: the storage has said why
    }
    eng::log::warn("fileNotFound");
    return {};
}

// Without a storage the bare name is returned, so log lines can still name the file.
std::string DataManager::GetFilePath(std::string_view filename) const {
    return storage_ ? storage_->pathOf(filename) : std::string(filename);
}

bool DataManager::IsFilePresent() const { return storage_ && storage_->exists(file); }

}  // namespace game
