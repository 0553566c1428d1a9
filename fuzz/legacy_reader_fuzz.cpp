// Fuzz target: the legacy save reader. Whatever it accepts must survive a write and a second read.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/state/save_legacy.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto read = game::readLegacySave(bytes);
    if (!read.record) {
        if (read.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = game::writeLegacySave(*read.record);
    auto again = game::readLegacySave(written);
    if (!again.record) std::abort();
    // Compared as written bytes: a NaN float is equal to itself only bit for bit.
    if (game::writeLegacySave(*again.record) != written) std::abort();
    return 0;
}
