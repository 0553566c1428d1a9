// Fuzz target: the JSON save reader. Whatever it accepts must survive a write and a second read.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/state/save_json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = game::readSaveJson(text);
    if (!read.record) {
        if (read.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    auto again = game::readSaveJson(game::writeSaveJson(*read.record));
    if (!again.record) std::abort();
    // NaN never reaches a record from JSON, so equality is exact.
    if (!(*again.record == *read.record)) std::abort();
    return 0;
}
