/*
 * Argument lists, without a program name, go straight to parseCommandLine, whose result carries
 * both the options and an error text. An accepted line leaves that text empty and fills the
 * options; a refused one is judged here by its exact message alone.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

using app::parseCommandLine;

TEST(CommandLine, EveryOptionIsRead) {
    auto r = parseCommandLine({"--headless", "--seed", "42", "--fixed-dt", "0.016666", "--frames", "120", "--seconds",
                               "70", "--scene", "Level 1 (Library)", "--script", "run.txt", "--screenshot", "out.png",
                               "--record", "report.txt", "--data-dir", "/tmp/d", "--test-option", "immortal"});
    // Has to stop the test on a refusal, since the optional values below are dereferenced without
    // a check of their own.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_DOUBLE_EQ(*o.fixedDt, 0.016666);
    EXPECT_EQ(*o.frames, 120);
    EXPECT_DOUBLE_EQ(*o.seconds, 70);
    EXPECT_EQ(o.scene, "Level 1 (Library)");
    EXPECT_EQ(o.script, "run.txt");
    EXPECT_EQ(o.record, "report.txt");
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.testFlags, std::vector<std::string>{"immortal"});
}

TEST(CommandLine, BadLinesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The range cases need more than a failed conversion: "12x" starts with a good number, and
    // "nan" converts in the standard library yet compares false with both bounds, so a test for
    // "too low or too high" would let it through.
    const Case cases[] = {
        {{"--frames", "0"}, "--frames needs a whole number above 0, not '0'"},
        {{"--frames", "12x"}, "--frames needs a whole number above 0, not '12x'"},
        {{"--fixed-dt", "-1"}, "--fixed-dt needs seconds in (0, 1], not '-1'"},
        {{"--fixed-dt", "nan"}, "--fixed-dt needs seconds in (0, 1], not 'nan'"},
        {{"--seconds", ""}, "--seconds needs a positive number, not ''"},
        {{"--seed", "-5"}, "--seed needs a whole number, not '-5'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseCommandLine(c.args).error, c.error);
}
