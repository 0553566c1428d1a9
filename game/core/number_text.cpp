/*
 * Formats with std::to_chars, which ignores the locale, and returns "0" if that fails.
 */
#include "game/core/number_text.hpp"

#include <charconv>

namespace game {

std::string numberText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

}  // namespace game
