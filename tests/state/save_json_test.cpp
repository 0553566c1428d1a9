/*
 * Checks the JSON form of a save in both directions. Writer tests compare the text from
 * writeSaveJson with known strings or with the field names that forEachSaveField reports;
 * round-trip tests feed that text to readSaveJson and compare values; reader tests start from
 * hand-written text. A read gives a record or a reason, so tests assert on the record before they
 * dereference it. Two tables show the reader's rules: unknown keys and arrays of other lengths are
 * accepted, while a value of the wrong type or range refuses the whole file.
 */
#include "game/state/save_json.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "state/save_samples.hpp"
#include "support/allocation_counter.hpp"

using game::readSaveJson;
using game::SaveRecord;
using game::writeSaveJson;

namespace {

// ordered_json keeps the keys in the order of the text; plain nlohmann::json sorts them by name,
// which would hide a misplaced key. Text that doesn't parse throws and so fails the calling test.
std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    const auto parsed = nlohmann::ordered_json::parse(text);
    for (auto& [key, value] : parsed.items()) keys.push_back(key);
    return keys;
}

std::vector<std::string> recordFieldNames() {
    SaveRecord r;
    std::vector<std::string> names;
    // The field parameter is auto& because the fields differ in type; here just the names count.
    game::forEachSaveField(r, [&](std::string_view name, auto&) { names.emplace_back(name); });
    return names;
}

}  // namespace

TEST(SaveJsonWriter, OneLineWithoutWhitespaceKeysInRecordOrder) {
    const std::string text = writeSaveJson(statetest::fullRecord());
    EXPECT_EQ(text.find_first_of(" \t\r\n"), std::string::npos) << text;
    // With start 0, rfind can match only at the very beginning, so this is a starts-with test.
    EXPECT_EQ(text.rfind("{\"Crystals\":", 0), 0u);
    EXPECT_NE(text.find(",\"BossRewardCollected\":true}"), std::string::npos);
    EXPECT_EQ(text.back(), '}');
    EXPECT_EQ(keysOf(text), recordFieldNames());
    // If a field left the record, both lists above would shrink together and still agree; the
    // fixed count notices.
    EXPECT_EQ(keysOf(text).size(), 46u);
}

// A new record is zero and false throughout, with its arrays already at their full lengths of 6,
// 17 and 10. The reader tests rely on these defaults for what a file leaves out.
TEST(SaveJsonWriter, NewRecordText) {
    // The whole text of a new record: pins number forms (integers without fraction) and arrays.
    EXPECT_EQ(writeSaveJson(SaveRecord{}),
              "{\"Crystals\":0,\"Coins\":0,\"fenixfetherBought\":false,\"PortalBoostBought\":false,"
              "\"CoinTicketBought\":false,\"ExtraHeartsBought\":false,\"ManaJarBought\":false,\"level\":0,"
              "\"LevelBought\":false,\"LevelBoughtCrystals\":0,\"LevelBoughtCoins\":0,\"MaxLevelReached\":0,"
              "\"TimeReward\":0,\"TimedRewardLastDate\":0,\"CarrotMissleLevel\":0,\"EarDefenceLevel\":0,"
              "\"RadishMissleLevel\":0,\"KickReflectLevel\":0,\"MagicLaserLevel\":0,\"levelReached\":0,"
              "\"BotSkin\":0,\"TopSkin\":0,\"AudioVolume\":0,\"MusicVolume\":0,\"SavedLevelIndicator\":0,"
              "\"SavedLevelCount\":0,\"RunInProgress\":false,\"savedLevelPercentage\":0,\"MaxHearts\":0,"
              "\"CurrentHearts\":0,\"IsInStore\":false,\"Manalight\":0,\"ManaDark\":0,"
              "\"skinConditions\":[false,false,false,false,false,false],"
              "\"AchivementConditions\":[false,false,false,false,false,false,false,false,false,false,false,"
              "false,false,false,false,false,false],\"GoldSpent\":0,\"monstersKilled\":0,\"diedTimes\":0,"
              "\"Rune1Id\":0,\"Rune2Id\":0,\"unlockedRunes\":[false,false,false,false,false,false,false,false,"
              "false,false],\"SavedDarkPowerID\":0,\"SavedLightPowerID\":0,\"LanguageSelect\":0,"
              "\"languageSelected\":false,\"BossRewardCollected\":false}");
}

// The shortest form has the fewest digits that still read back to the same float: 0.1f is really
// 0.10000000149..., yet 0.1 is enough. Negative zero keeps its fraction, because -0 read as an
// integer would lose the sign.
TEST(SaveJsonWriter, FloatsInShortestRoundTripForm) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.1f, "0.1"}, {0.75f, "0.75"}, {1000, "1000"}, {-2.5f, "-2.5"}, {-0.0f, "-0.0"},
                 {1e-45f, "1e-45"}, {3.4028235e38f, "3.4028235e+38"}};
    for (const auto& c : cases) {
        std::string out;
        game::appendJsonFloat(out, c.value);
        EXPECT_EQ(out, c.text);
    }
}

TEST(SaveJsonWriter, NonFiniteFloatsStayReadable) {
    // JSON has no NaN or infinity; a file holding one could never be read back.
    SaveRecord r;
    // NaN comes back as 0, and the infinities as the largest finite values of their sign. The
    // check below uses lowest(), since min() of a float is the smallest positive normal number.
    r.Coins = std::numeric_limits<float>::quiet_NaN();
    r.Crystals = std::numeric_limits<float>::infinity();
    r.GoldSpent = -std::numeric_limits<float>::infinity();
    auto back = readSaveJson(writeSaveJson(r));
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(back.record->Coins, 0);
    EXPECT_EQ(back.record->Crystals, std::numeric_limits<float>::max());
    EXPECT_EQ(back.record->GoldSpent, std::numeric_limits<float>::lowest());
}

TEST(SaveJsonWriter, AKeptBufferTakesTheWidestNumbersWithoutGrowing) {
    // Every field at its longest text: -1.00000075e-36 is as long as a float's shortest form gets.
    SaveRecord widest;
    game::forEachSaveField(widest, [](std::string_view, auto& field) {
        using T = std::decay_t<decltype(field)>;
        // The longest text depends on the type: false is a letter longer than true, a 32-bit
        // minimum takes 11 characters and a 64-bit one 20. Float needs its own branch because its
        // min() is positive, and the vectors keep their size so that the arrays are written in
        // full.
        if constexpr (std::is_same_v<T, float>) field = -1.00000075e-36f;
        else if constexpr (std::is_same_v<T, bool>) field = false;
        else if constexpr (std::is_same_v<T, std::vector<bool>>) field.assign(field.size(), false);
        else field = std::numeric_limits<T>::min();
    });
    std::string kept = writeSaveJson(SaveRecord{});
    kept.shrink_to_fit();  // room for exactly the narrowest text, then one save into it
    // This save may grow the buffer. It has to leave room for the widest record although its own
    // text is the narrowest.
    writeSaveJson(SaveRecord{}, kept);
    // Counting starts once the buffer has grown and widest is built. The count is read before the
    // comparison that follows it, because writeSaveJson makes a new string there.
    testing_support::AllocationCounter allocations;
    writeSaveJson(widest, kept);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(kept, writeSaveJson(widest));
    EXPECT_NE(kept.find("\"Coins\":-1.00000075e-36,"), std::string::npos);
}

TEST(SaveJsonRoundTrip, EveryFieldIncludingExtremeValues) {
    const SaveRecord in = statetest::fullRecord();
    auto out = readSaveJson(writeSaveJson(in));
    ASSERT_TRUE(out.record) << out.error;
    EXPECT_EQ(*out.record, in);
    // Needed beside the record comparison, since -0.0 == 0.0 is true.
    EXPECT_TRUE(std::signbit(out.record->savedLevelPercentage)) << "negative zero lost its sign";
}

TEST(SaveJsonRoundTrip, EveryFloatPatternOfAWideSweepReadsBackBitExact) {
    // Walks the float range by a prime stride of bit patterns: subnormals, tiny, huge, negative.
    for (std::uint64_t bits = 0; bits <= 0xffffffffull; bits += 4000037) {
        // The counter has 64 bits because a 32-bit one could never pass 0xffffffff and the loop
        // wouldn't end. 4294967295 / 4000037 gives 1073 whole steps, so with zero 1074 patterns
        // are tried.
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // NaN and the infinities are replaced on writing, so they can't come back bit for bit.
        if (!std::isfinite(f)) continue;
        SaveRecord r;
        r.Coins = f;
        auto back = readSaveJson(writeSaveJson(r));
        ASSERT_TRUE(back.record) << back.error;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.record->Coins), static_cast<std::uint32_t>(bits)) << f;
    }
}

TEST(SaveJsonReader, MissingKeysKeepTheNewRecordsDefaults) {
    auto read = readSaveJson(R"({"Coins":12,"MaxLevelReached":5})");
    ASSERT_TRUE(read.record) << read.error;
    SaveRecord expected;
    expected.Coins = 12;
    expected.MaxLevelReached = 5;
    EXPECT_EQ(*read.record, expected);
}

TEST(SaveJsonReader, AcceptsWhatItShould) {
    struct Case {
        const char* name;
        const char* text;
        // A plain function pointer, so the checks can't capture and have to build what they expect
        // themselves.
        void (*check)(const SaveRecord&);
    } cases[] = {
        {"unknown keys of every kind are ignored",
         R"({"Future":{"a":[1,{"b":null}],"c":"x"},"Other":[[[]]],"Coins":3,"Note":"hi"})",
         [](const SaveRecord& r) { EXPECT_EQ(r.Coins, 3); }},
        {"a shorter array gives its entries and new ones after them",
         R"({"AchivementConditions":[true,false,true]})",
         [](const SaveRecord& r) {
             // Entries 0 to 2 come from the file; 3 to 16 stay false as in a new record.
             std::vector<bool> expected(17, false);
             expected[0] = expected[2] = true;
             EXPECT_EQ(r.AchivementConditions, expected);
         }},
        {"a longer array is cut to the record's length", R"({"skinConditions":[true,true,true,true,true,true,true,true]})",
         [](const SaveRecord& r) { EXPECT_EQ(r.skinConditions, std::vector<bool>(6, true)); }},
        {"an empty array is a new one", R"({"unlockedRunes":[]})",
         [](const SaveRecord& r) { EXPECT_EQ(r.unlockedRunes, std::vector<bool>(10, false)); }},
        {"the last of duplicate keys wins", R"({"level":2,"level":3})",
         [](const SaveRecord& r) { EXPECT_EQ(r.level, 3); }},
        {"whitespace and a byte-order mark", "\xEF\xBB\xBF { \"Crystals\" : 2.5 ,\n\"RunInProgress\": true }",
         [](const SaveRecord& r) {
             EXPECT_EQ(r.Crystals, 2.5f);
             EXPECT_TRUE(r.RunInProgress);
         }},
        {"an integer in a float field", R"({"AudioVolume":1})", [](const SaveRecord& r) { EXPECT_EQ(r.AudioVolume, 1); }},
        {"a float too small to tell from zero", R"({"Coins":1e-60})", [](const SaveRecord& r) { EXPECT_EQ(r.Coins, 0); }},
        {"the extremes of the integer fields", R"({"level":-2147483648,"TimeReward":2147483647,"TimedRewardLastDate":-9223372036854775808})",
         [](const SaveRecord& r) {
             EXPECT_EQ(r.level, std::numeric_limits<std::int32_t>::min());
             EXPECT_EQ(r.TimeReward, std::numeric_limits<std::int32_t>::max());
             EXPECT_EQ(r.TimedRewardLastDate, std::numeric_limits<std::int64_t>::min());
         }},
        {"an empty object", "{}", [](const SaveRecord& r) { EXPECT_EQ(r, SaveRecord{}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readSaveJson(c.text);
        // ASSERT leaves the test at once, so the dereference below isn't reached without a record;
        // the cases after a failed one don't run.
        ASSERT_TRUE(read.record) << read.error;
        c.check(*read.record);
    }
}

TEST(SaveJsonReader, RefusesWholeFileOnAnyWrongValue) {
    struct Case {
        const char* name;
        // The range cases lie just outside what fits: 2147483648 is the 32-bit maximum plus one,
        // 18446744073709551615 fits 64 bits only without a sign, and 1e39 is beyond the largest
        // float, about 3.4e38. Too small is treated differently: the table above accepts 1e-60 as
        // 0.
        std::string text;
        const char* reasonPart;
    } cases[] = {
        {"empty text", "", "not JSON"},
        {"cut short", R"({"Coins":12,"Crys)", "not JSON"},
        {"trailing garbage", R"({"Coins":1}x)", "not JSON"},
        {"two objects", R"({}{})", "not JSON"},
        {"an array at the top", "[1,2]", "not an object"},
        {"a number at the top", "7", "not an object"},
        {"text for a number", R"({"Coins":1,"level":"3"})", "\"level\""},
        {"a fraction for an integer", R"({"level":1.5})", "\"level\""},
        {"a number for a flag", R"({"RunInProgress":1})", "\"RunInProgress\""},
        {"null for a number", R"({"Coins":null})", "\"Coins\""},
        {"null for an array", R"({"skinConditions":null})", "\"skinConditions\""},
        {"an object for a number", R"({"Coins":{}})", "\"Coins\""},
        {"an array for a number", R"({"Coins":[1]})", "\"Coins\""},
        {"numbers in a flag array", R"({"skinConditions":[true,0]})", "\"skinConditions\""},
        {"an array in a flag array", R"({"skinConditions":[[true]]})", "\"skinConditions\""},
        {"an integer beyond 32 bits", R"({"level":2147483648})", "\"level\""},
        {"a date beyond 64 bits", R"({"TimedRewardLastDate":18446744073709551615})", "\"TimedRewardLastDate\""},
        {"a float beyond the float range", R"({"Coins":1e39})", "\"Coins\""},
        {"deep nesting in an unknown key", "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper"},
        {"deep nesting of objects", "{\"x\":" + [] {
             std::string s;
             // Nothing closes these 50000 objects, so the depth limit has to stop the reader on
             // the way down, before it meets the end of the text.
             for (int i = 0; i < 50000; ++i) s += "{\"a\":";
             return s;
         }(), "nested deeper"},
        // The parser quotes the bytes it stopped at: they reach the log escaped, never raw.
        {"bytes that are not text", "{\"Coins\":\xff\x01\x1b[2J}", "\\xff'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readSaveJson(c.text);
        EXPECT_FALSE(read.record);
        EXPECT_NE(read.error.find(c.reasonPart), std::string::npos) << read.error;
        // As unsigned char, a byte such as 0xff counts and prints as 255 and not as -1. The range
        // also shuts out line breaks, so a reason stays on one line.
        for (unsigned char b : read.error) EXPECT_TRUE(b >= 0x20 && b < 0x7f) << "a raw byte " << int(b) << " in " << read.error;
    }
}
