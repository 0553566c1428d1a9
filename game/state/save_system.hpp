#pragma once
// The legacy save file "stats.Starhollow": two operations without state.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/storage.hpp"
#include "game/state/player_data.hpp"

namespace game::SaveSystem {

inline constexpr std::string_view kFileName = "stats.Starhollow";

// Replaces the legacy file with the record, its bytes built in bytes; false when the folder cannot
// be written. A caller that keeps bytes between saves makes no allocation for them once warm.
bool SavePlayer(const PlayerData& record, eng::Storage& storage, std::string& bytes);

// The record of the legacy file. A missing file logs "save file not found in" and its path; a
// file that cannot be read or is refused gives nothing and the reason in *why.
std::optional<PlayerData> loadPlayer(const eng::Storage& storage, std::string* why = nullptr);

}  // namespace game::SaveSystem
