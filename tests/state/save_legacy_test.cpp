/*
 * Checks the binary legacy save by building streams record by record with NrbfBuilder and giving
 * them to readLegacySave. referencedArraysFile builds the usual layout, which writeLegacySave must
 * match byte for byte; fileWith keeps the class record but lets a case choose how array members
 * and the records after them are written. One table holds layouts that must be read, another holds
 * malformed streams with part of the reason expected. The last tests cut and damage a good file,
 * where the reader must still end with a record or a reason.
 */
#include "game/state/save_legacy.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "state/nrbf_builder.hpp"
#include "state/save_samples.hpp"

using game::readLegacySave;
using game::SaveRecord;
using game::writeLegacySave;
using statetest::MemberSpec;
using statetest::NrbfBuilder;

namespace {

// The stream a real serializer writes: arrays as references 3, 4, 5 after the class record.
std::string referencedArraysFile(const SaveRecord& r, std::vector<MemberSpec> specs = statetest::playerDataMembers(),
                                 std::string_view libraryName = game::kLegacyLibraryName) {
    NrbfBuilder b;
    // The library is declared before the class record that names it by id 2; the reader refuses a
    // class whose library id is unknown.
    b.header().library(2, libraryName);
    statetest::classRecordHead(b, 1, specs, 2);
    std::vector<std::vector<bool>> arrays;
    statetest::writeMemberValues(b, specs, r, [&](int, const std::vector<bool>& v, NrbfBuilder& out) {
        // The id is taken before the push, so the first array met gets 3 + 0 = 3 and the next ones
        // 4 and 5. The ids follow the order of specs: with the members reversed, the last array of
        // the record gets 3.
        out.u8(9).i32(3 + static_cast<std::int32_t>(arrays.size()));
        arrays.push_back(v);
    });
    // Writes the arrays in the order they were collected, which gives them the same ids as the
    // references above.
    for (std::size_t i = 0; i < arrays.size(); ++i) b.boolArray(3 + static_cast<std::int32_t>(i), arrays[i]);
    b.end();
    return b.bytes;
}

// A stream with a custom tail: the class record and its values come from the standard layout,
// the array members are written by arrayValue and then tail() is appended before the end.
std::string fileWith(const std::function<void(int, const std::vector<bool>&, NrbfBuilder&)>& arrayValue,
                     const std::function<void(NrbfBuilder&)>& tail, std::int32_t rootId = 1) {
    const auto specs = statetest::playerDataMembers();
    NrbfBuilder b;
    // rootId goes into the header alone, while the class record keeps id 1. Passing 3 therefore
    // names one of the arrays as the root.
    b.header(rootId).library(2);
    statetest::classRecordHead(b, 1, specs, 2);
    statetest::writeMemberValues(b, specs, statetest::fullRecord(), arrayValue);
    // Nothing closes the stream here: a tail that wants a message end has to call end() itself.
    tail(b);
    return b.bytes;
}

// Writes a reference record (type 9) with the id that arrays345 gives the same array: 3 for
// skinConditions, 4 for AchivementConditions and 5 for unlockedRunes. Change the two together, or
// references will point at the wrong array.
const auto refsTo345 = [](int f, const std::vector<bool>&, NrbfBuilder& b) {
    b.u8(9).i32(f == game::saveFieldIndex("skinConditions") ? 3 : f == game::saveFieldIndex("unlockedRunes") ? 5 : 4);
};
// Leaves out the message end, which the case "no message end" depends on; the case with another
// root adds it itself.
void arrays345(NrbfBuilder& b) {
    const auto r = statetest::fullRecord();
    b.boolArray(3, r.skinConditions).boolArray(4, r.AchivementConditions).boolArray(5, r.unlockedRunes);
}

}  // namespace

TEST(LegacyWriter, WritesTheShapeOfARealSerializer) {
    const SaveRecord r = statetest::fullRecord();
    const std::string bytes = writeLegacySave(r);
    // The expected bytes come from the test's own builder and not from the reader, so a mistake
    // shared by the game's writer and reader would still show. The check below spells out the
    // first 22 bytes, 17 of header (1 + 4 * 4) and 5 of library record, with an explicit length
    // because they contain zeros.
    EXPECT_EQ(bytes, referencedArraysFile(r));
    // Header: record 0, root 1, header -1, version 1.0; then library 2.
    EXPECT_EQ(bytes.substr(0, 22), std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x0c\x02\x00\x00\x00", 22));
    // 0x0b is the message end record, a single byte with no content.
    EXPECT_EQ(bytes.back(), '\x0b');
}

TEST(LegacyRoundTrip, EveryFieldIncludingExtremeValues) {
    const SaveRecord in = statetest::fullRecord();
    auto out = readLegacySave(writeLegacySave(in));
    ASSERT_TRUE(out.record) << out.error;
    EXPECT_EQ(*out.record, in);
    // Record equality can't tell -0.0 from 0.0, so the sign is checked by itself.
    EXPECT_TRUE(std::signbit(out.record->savedLevelPercentage));
    auto blank = readLegacySave(writeLegacySave(SaveRecord{}));
    ASSERT_TRUE(blank.record) << blank.error;
    EXPECT_EQ(*blank.record, SaveRecord{});
}

TEST(LegacyReader, ReadsTheShapesOtherWritersProduce) {
    const SaveRecord full = statetest::fullRecord();
    auto reversed = statetest::playerDataMembers();
    // The member names and types in the class record and the values after it both follow this
    // list, so they stay in step when it is reversed. The reader has to match members by name and
    // not by position.
    std::reverse(reversed.begin(), reversed.end());

    struct Case {
        const char* name;
        std::string bytes;
        // A std::function and not a function pointer, because several checks capture the full
        // record.
        std::function<void(const SaveRecord&)> check;
    } cases[] = {
        {"members in another order, any library name", referencedArraysFile(full, reversed, "Assembly-CSharp, Version=0.0.0.0"),
         [&](const SaveRecord& r) { EXPECT_EQ(r, full); }},
        {"arrays with other ids, in another order",
         fileWith([](int f, const std::vector<bool>&, NrbfBuilder& b) { b.u8(9).i32(100 + f); },
                  [&](NrbfBuilder& b) {
                      // The ids are 100 plus the field index: 133 for skinConditions, 134 for
                      // AchivementConditions and 140 for unlockedRunes. The arrays come in a
                      // different order from the references, so they can be matched by id alone.
                      b.boolArray(140, full.unlockedRunes).boolArray(133, full.skinConditions)
                          .boolArray(134, full.AchivementConditions).end();
                  }),
         [&](const SaveRecord& r) { EXPECT_EQ(r, full); }},
        {"arrays inline among the values",
         fileWith([](int, const std::vector<bool>& v, NrbfBuilder& b) {
             // Static, so that the count carries on between calls and the three arrays get ids 50,
             // 51 and 52; a repeated id would be refused.
             static std::int32_t id = 50;
             b.boolArray(id++, v);
         }, [](NrbfBuilder& b) { b.end(); }),
         [&](const SaveRecord& r) { EXPECT_EQ(r, full); }},
        {"a null array uses up no id",
         fileWith([](int f, const std::vector<bool>&, NrbfBuilder& b) {
             // Record type 10 is a single null and carries no id, so the references after it begin
             // at 3.
             if (f == game::saveFieldIndex("skinConditions")) b.u8(10);
             else b.u8(9).i32(f == game::saveFieldIndex("AchivementConditions") ? 3 : 4);
         }, [&](NrbfBuilder& b) { b.boolArray(3, full.AchivementConditions).boolArray(4, full.unlockedRunes).end(); }),
         [&](const SaveRecord& r) {
             EXPECT_EQ(r.skinConditions, SaveRecord{}.skinConditions);
             EXPECT_EQ(r.AchivementConditions, full.AchivementConditions);
             EXPECT_EQ(r.unlockedRunes, full.unlockedRunes);
         }},
        {"one run of nulls for two neighbouring arrays",
         fileWith([](int f, const std::vector<bool>&, NrbfBuilder& b) {
             // Record type 13 has a one-byte count, here 2, which covers skinConditions and the
             // AchivementConditions right after it. Nothing is written when the callback comes to
             // the second one, since the run has already supplied its value.
             if (f == game::saveFieldIndex("skinConditions")) b.u8(13).u8(2);
             else if (f == game::saveFieldIndex("unlockedRunes")) b.u8(9).i32(3);
         }, [&](NrbfBuilder& b) { b.boolArray(3, full.unlockedRunes).end(); }),
         [&](const SaveRecord& r) {
             EXPECT_EQ(r.skinConditions, SaveRecord{}.skinConditions);
             EXPECT_EQ(r.AchivementConditions, SaveRecord{}.AchivementConditions);
             EXPECT_EQ(r.unlockedRunes, full.unlockedRunes);
         }},
        {"arrays of other lengths come at the record's", fileWith(refsTo345, [](NrbfBuilder& b) {
             // One, 40 and no entries, where the record has 6, 17 and 10: short arrays are filled
             // up with false and long ones are cut.
             b.boolArray(3, {true}).boolArray(4, std::vector<bool>(40, true)).boolArray(5, {}).end();
         }), [](const SaveRecord& r) {
             EXPECT_EQ(r.skinConditions, (std::vector<bool>{true, false, false, false, false, false}));
             EXPECT_EQ(r.AchivementConditions, std::vector<bool>(17, true));
             EXPECT_EQ(r.unlockedRunes, std::vector<bool>(10, false));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readLegacySave(c.bytes);
        ASSERT_TRUE(read.record) << read.error;
        c.check(*read.record);
    }
}

TEST(LegacyReader, AnyNonzeroFlagByteIsTrue) {
    std::string bytes = writeLegacySave(SaveRecord{});
    // The first flag member (fenixfetherBought) follows the two floats at the start of the values.
    SaveRecord one;
    one.fenixfetherBought = true;
    const std::string withTrue = writeLegacySave(one);
    // The two files differ in nothing but this flag, so the first mismatch is its byte. That finds
    // the offset without counting through the class record by hand.
    const auto at = std::mismatch(bytes.begin(), bytes.end(), withTrue.begin()).first - bytes.begin();
    // The writer stores 1 for true; these values make sure that the reader tests for nonzero and
    // doesn't look for 1 or at a single bit.
    for (int value : {2, 0x80, 0xff}) {
        bytes[at] = static_cast<char>(value);
        auto read = readLegacySave(bytes);
        ASSERT_TRUE(read.record) << read.error;
        EXPECT_TRUE(read.record->fenixfetherBought) << value;
    }
}

TEST(LegacyReader, RefusesMalformedFilesWithAReason) {
    const auto specs = statetest::playerDataMembers();
    auto withSpecs = [&](std::vector<MemberSpec> s, std::string_view className = "PlayerData") {
        NrbfBuilder b;
        b.header().library(2);
        statetest::classRecordHead(b, 1, s, 2, className);
        return b.bytes;  // the values are never reached
    };
    auto renamed = specs;
    renamed[5].name = "Secret";
    auto twice = specs;
    // Entry 7 takes the name of entry 8, so the number of members stays right and the repeated
    // name has to be noticed for itself.
    twice[7].name = twice[8].name;
    auto retyped = specs;
    // Primitive type 8 is Int32, as the expected reason shows. It is as wide as a float, so the
    // size of the values wouldn't give the change away.
    retyped[0].primitive = 8;
    auto scalarArray = specs;
    // Entry 33 is skinConditions, whose member must be declared as an array.
    scalarArray[33].binaryType = 0;
    auto shortList = specs;
    shortList.pop_back();

    // String lengths are stored seven bits to a byte, low bits first, with the top bit set when
    // another byte follows. The bytes ff ff ff ff 07 give 4 * 7 = 28 set bits and three more,
    // which is 2147483647; a fifth byte that asks for a sixth goes beyond 31 bits. Lengths and
    // counts this large have to be refused against the file's size, before memory is taken for
    // them.
    struct Case {
        const char* name;
        // Held as std::string because the streams contain zero bytes. In the case with garbage, a
        // C string is appended and stops at its zero, so 7 letters and one byte 0x05 are added:
        // the 8 bytes in the reason.
        std::string bytes;
        const char* reasonPart;
    } cases[] = {
        {"empty file", "", "empty"},
        {"no header", NrbfBuilder{}.u8(5).i32(1).bytes, "serialization header"},
        {"version 2.0", NrbfBuilder{}.u8(0).i32(1).i32(-1).i32(2).i32(0).bytes, "version 2.0"},
        {"another class", withSpecs(specs, "PlayerStats"), "class \"PlayerStats\""},
        {"45 members", withSpecs(shortList), "45 members"},
        {"a huge member count", NrbfBuilder{}.header().library(2).u8(5).i32(1).str("PlayerData").i32(0x7fffffff).bytes,
         "members"},
        {"an unknown member", withSpecs(renamed), "no member \"Secret\""},
        {"a member twice", withSpecs(twice), "appears twice"},
        {"a float stored as Int32", withSpecs(retyped), "\"Crystals\" is Int32"},
        {"an array stored as a primitive", withSpecs(scalarArray), "binary type 0"},
        {"an undeclared library", [&] {
             NrbfBuilder b;
             b.header().library(2);
             // The class names library 9, while the stream declares just library 2.
             statetest::classRecordHead(b, 1, specs, 9);
             return b.bytes;
         }(), "library 9"},
        {"a library id used twice", NrbfBuilder{}.header().library(2).library(2).bytes, "library id 2"},
        {"a string record", fileWith(refsTo345, [](NrbfBuilder& b) { b.u8(6).i32(9).str("x"); }), "BinaryObjectString"},
        {"a class reused by id", fileWith(refsTo345, [](NrbfBuilder& b) { b.u8(1).i32(9).i32(1); }), "ClassWithId"},
        {"a method call", fileWith(refsTo345, [](NrbfBuilder& b) { b.u8(21); }), "MethodCall"},
        {"an unknown record type", fileWith(refsTo345, [](NrbfBuilder& b) { b.u8(200); }), "record type 200"},
        {"two objects", fileWith(refsTo345, [&](NrbfBuilder& b) { statetest::classRecordHead(b, 6, specs, 2); }),
         "more than one object"},
        {"an array with the object's id", fileWith(refsTo345, [](NrbfBuilder& b) { b.boolArray(1, {true}); }),
         "object id 1 is used twice"},
        {"two arrays with one id", fileWith(refsTo345, [](NrbfBuilder& b) { b.boolArray(3, {}).boolArray(3, {}); }),
         "object id 3 is used twice"},
        {"a dangling reference", fileWith(refsTo345, [](NrbfBuilder& b) { b.boolArray(3, {}).boolArray(4, {}).end(); }),
         "refers to object 5"},
        {"a reference to the object itself",
         fileWith([](int, const std::vector<bool>&, NrbfBuilder& b) { b.u8(9).i32(1); }, [](NrbfBuilder& b) { b.end(); }),
         "refers to object 1"},
        {"an array of integers", fileWith(refsTo345, [](NrbfBuilder& b) { b.u8(15).i32(3).i32(1).u8(8).i32(7); }),
         "Int32 values"},
        {"an array longer than the file", fileWith(refsTo345, [](NrbfBuilder& b) { b.u8(15).i32(3).i32(0x7fffffff).u8(1); }),
         "claims 2147483647 entries"},
        {"an array of negative length", fileWith(refsTo345, [](NrbfBuilder& b) { b.u8(15).i32(3).i32(-1).u8(1); }),
         "claims -1 entries"},
        {"a string longer than the file", NrbfBuilder{}.header().u8(12).i32(2).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x07).bytes,
         "string of 2147483647 bytes"},
        {"a string length of more than five groups",
         NrbfBuilder{}.header().u8(12).i32(2).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x01).bytes, "beyond 31 bits"},
        {"no message end", fileWith(refsTo345, arrays345), "before the message end"},
        {"bytes after the message end", writeLegacySave(statetest::fullRecord()) + "garbage\x05\x00",
         "8 bytes follow the message end"},
        {"a class name that is not text", NrbfBuilder{}.header().library(2).u8(5).i32(1).str("Player\xff\x01").bytes,
         "class \"Player\\xff\\x01\""},
        {"the root is another object", fileWith(refsTo345, [](NrbfBuilder& b) { arrays345(b); b.end(); }, 3), "root object is 3"},
        {"no object at all", NrbfBuilder{}.header().library(2).end().bytes, "no PlayerData object"},
        {"a run of nulls over a number",
         fileWith([](int f, const std::vector<bool>&, NrbfBuilder& b) {
             // Record type 14 is a run of nulls with a 32-bit count. Two from AchivementConditions
             // on would cover GoldSpent as well, a float that has no null.
             if (f == game::saveFieldIndex("AchivementConditions")) b.u8(14).i32(2);
             else b.u8(10);
         }, [](NrbfBuilder& b) { b.end(); }),
         "cannot be null"},
        {"a run of nulls past the end",
         fileWith([](int, const std::vector<bool>&, NrbfBuilder& b) { b.u8(14).i32(1000); }, [](NrbfBuilder& b) { b.end(); }),
         "1000 nulls"},
        {"a string where an array belongs",
         fileWith([](int, const std::vector<bool>&, NrbfBuilder& b) { b.u8(6).i32(3).str("x"); }, [](NrbfBuilder& b) { b.end(); }),
         "not a flag array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readLegacySave(c.bytes);
        EXPECT_FALSE(read.record);
        // Checks the reason as well as the refusal, so that a case can't pass because the reader
        // stopped at some other fault in the stream.
        EXPECT_NE(read.error.find(c.reasonPart), std::string::npos) << read.error;
    }
}

TEST(LegacyReader, EveryTruncationIsRefused) {
    const std::string bytes = writeLegacySave(statetest::fullRecord());
    // Runs from the empty file to one byte short of the whole, where nothing but the message end
    // is missing.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto read = readLegacySave(std::string_view(bytes).substr(0, n));
        ASSERT_FALSE(read.record) << "a file cut to " << n << " bytes was accepted";
        ASSERT_FALSE(read.error.empty());
    }
}

TEST(LegacyReader, CorruptedBytesNeverCrashTheReader) {
    // Every byte replaced by a few telling values, then random multi-byte damage: the reader must
    // answer each (accept or refuse), and the sanitizers watch how it gets there.
    const std::string good = writeLegacySave(statetest::fullRecord());
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (int v : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            std::string bad = good;
            bad[i] = static_cast<char>(v);
            auto read = readLegacySave(bad);
            // Some changes still give a valid file, for instance when the new value equals the old
            // byte, so either outcome passes as long as a refusal has a reason.
            ASSERT_TRUE(read.record || !read.error.empty());
        }
    }
    // A fixed seed makes a failure repeatable: the standard lays down the numbers mt19937
    // produces, so the same damage is done on any platform.
    std::mt19937 rng(1234);
    for (int round = 0; round < 2000; ++round) {
        // Starts from the good file in each round, so damage doesn't pile up and at most four
        // bytes differ; fewer do when two draws hit the same place.
        std::string bad = good;
        for (int k = 0; k < 4; ++k) bad[rng() % bad.size()] = static_cast<char>(rng());
        auto read = readLegacySave(bad);
        ASSERT_TRUE(read.record || !read.error.empty());
    }
}
