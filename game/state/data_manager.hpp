#pragma once
// The JSON save file "player.text" and the record it was last read into or written from. A
// component beside GameStats on the first scene's object; the storage is the app's data folder.

#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/storage.hpp"
#include "game/state/player_data.hpp"

namespace game {

class DataManager : public eng::Component {
public:
    // The record last read or written; every save reuses it, so fields that the game does not
    // pair with a state field keep what the file held.
    PlayerData2 data;
    std::string file = "player.text";

    DataManager() = default;
    explicit DataManager(eng::Storage* storage) : storage_(storage) {}
    void setStorage(eng::Storage* storage) { storage_ = storage; }
    eng::Storage* storage() const { return storage_; }

    // Updates data from GameStats::stats and writes it as JSON over the file; false when it
    // could not be written.
    bool SaveJson();
    // Reads the file into a new record that replaces data. A file that is not a valid save
    // leaves data as it was and gives false with the reason in *why.
    bool LoadJson(std::string* why = nullptr);

    bool writeToFile(std::string_view fileName, std::string_view json);
    // The whole file; empty text and the warning "fileNotFound" when there is none.
    std::string ReadFromFile(std::string_view fileName);
    std::string GetFilePath(std::string_view filename) const;
    bool IsFilePresent() const;

private:
    eng::Storage* storage_ = nullptr;
    std::string json_;  // the last save's text, kept so that the next one reuses its room
};

}  // namespace game
