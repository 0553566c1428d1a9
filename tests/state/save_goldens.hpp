#pragma once
// The files the game wrote for the two sample records (save_samples.hpp) before a save kept its buffers
// between saves: GameStats saved each record as its state with the JSON record's MaxLevelReached at 5.
// The save format may not change, so neither may these.

#include <string>
#include <string_view>

namespace statetest {

extern const std::string_view kQuietJson;
extern const std::string_view kBusyJson;
// The legacy files as hexadecimal digits, two a byte: the head every file shares, then the rest.
extern const std::string_view kLegacyHeadHex;
extern const std::string_view kQuietLegacyValuesHex;
extern const std::string_view kBusyLegacyValuesHex;

std::string fromHex(std::string_view digits);

}  // namespace statetest
