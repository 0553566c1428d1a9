// Text from a save file on its way into a log line: what a terminal or a log viewer would take as
// control sequences or mangle as broken UTF-8 is escaped; the game's own accented texts are not.

#include "engine/core/log.hpp"

#include <gtest/gtest.h>

TEST(LogText, PrintableEscapesControlsAndBytesThatAreNotUtf8) {
    struct Case {
        std::string in, printable, quoted;
    } cases[] = {
        {"player.text", "player.text", "\"player.text\""},
        {"Fran\xc3\xa7" "ais \xe2\x82\xac \xf0\x9f\x90\xb0", "Fran\xc3\xa7" "ais \xe2\x82\xac \xf0\x9f\x90\xb0",
         "\"Fran\xc3\xa7" "ais \xe2\x82\xac \xf0\x9f\x90\xb0\""},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd", "\"a\\nb\\tc\\rd\""},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f", "\"\\x1b[2J\\x7f\""},
        {std::string("nul\0x", 5), "nul\\x00x", "\"nul\\x00x\""},
        {"say \"hi\" \\", "say \"hi\" \\", "\"say \\\"hi\\\" \\\\\""},
        // Broken UTF-8: a lone continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF.
        {"\x80", "\\x80", "\"\\x80\""},
        {"\xc3", "\\xc3", "\"\\xc3\""},
        {"\xc0\xaf", "\\xc0\\xaf", "\"\\xc0\\xaf\""},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80", "\"\\xed\\xa0\\x80\""},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\"\\xf4\\x90\\x80\\x80\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::log::printable(c.in), c.printable);
        EXPECT_EQ(eng::log::quoted(c.in), c.quoted);
    }
}
