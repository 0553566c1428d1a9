// The fuzzers' seed corpus: valid saves of both formats in the shapes writers produce, and typical
// damage. Written to STARHOLLOW_SEED_CORPUS_DIR when set (scripts/fuzz.sh sets it), else to a
// temporary folder; either way each seed must be read the way its name says.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

#include "game/state/save_json.hpp"
#include "game/state/save_legacy.hpp"
#include "state/nrbf_builder.hpp"
#include "state/save_samples.hpp"

namespace {

// The stream is a temporary, so it is flushed and closed at the end of the statement and the
// checks later in the same test read complete files. Opening it truncates, so a rerun into a kept
// folder replaces the old seeds.
void writeSeed(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

}  // namespace

TEST(SeedCorpus, WritesTheFuzzersSeeds) {
    const char* given = std::getenv("STARHOLLOW_SEED_CORPUS_DIR");
    // The process id keeps parallel runs out of each other's temporary folder.
    const std::filesystem::path root =
        given ? std::filesystem::path(given) : std::filesystem::temp_directory_path() / ("seeds_" + std::to_string(::getpid()));
    const std::filesystem::path json = root / "json";
    const std::filesystem::path legacy = root / "legacy";
    const game::SaveRecord full = statetest::fullRecord();

    writeSeed(json, "full", game::writeSaveJson(full));
    writeSeed(json, "new", game::writeSaveJson(game::SaveRecord{}));
    // Most members are missing, and the unknown key holds nested arrays, an object and a null,
    // which the reader has to step over without giving up the record.
    writeSeed(json, "sparse", R"({"Coins":12,"AchivementConditions":[true],"Future":{"a":[1,{"b":null}]}})");
    // A UTF-8 byte order mark, loose white space and a number in exponent form (2.5e3 is 2500)
    // must all be accepted.
    writeSeed(json, "spaced", "\xEF\xBB\xBF { \"Crystals\" : 2.5e3 ,\n\"RunInProgress\": true }");
    // A string stands where a number belongs, so no record may come back, even though the text is
    // well-formed JSON.
    writeSeed(json, "wrong_type", R"({"level":"3"})");

    writeSeed(legacy, "full", game::writeLegacySave(full));
    writeSeed(legacy, "new", game::writeLegacySave(game::SaveRecord{}));
    // Members in reverse order, arrays inline and one of them null.
    auto specs = statetest::playerDataMembers();
    // The reversed list feeds both the class record's head and the values written after it, so
    // names and values still pair up.
    std::reverse(specs.begin(), specs.end());
    statetest::NrbfBuilder b;
    b.header().library(2, "Assembly-CSharp");
    statetest::classRecordHead(b, 1, specs, 2);
    int arrayIndex = 0;
    // The counter numbers the bool arrays as they come up. The first gets object id 11, the second
    // is written as a null record (10), and the third gets id 13, all clear of ids 1 and 2 used
    // above.
    statetest::writeMemberValues(b, specs, full, [&](int, const std::vector<bool>& v, statetest::NrbfBuilder& out) {
        if (arrayIndex++ == 1) out.u8(10);
        else out.boolArray(10 + arrayIndex, v);
    });
    b.end();
    writeSeed(legacy, "reordered_inline_null", b.bytes);
    const std::string bytes = game::writeLegacySave(full);
    writeSeed(legacy, "truncated", bytes.substr(0, bytes.size() / 2));
    std::string otherClass = bytes;
    otherClass.replace(otherClass.find("PlayerData"), 10, "PlayerStats");
    writeSeed(legacy, "other_class", otherClass);

    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    for (const char* name : {"full", "new", "sparse", "spaced"}) EXPECT_TRUE(game::readSaveJson(read(json / name)).record) << name;
    EXPECT_FALSE(game::readSaveJson(read(json / "wrong_type")).record);
    for (const char* name : {"full", "new", "reordered_inline_null"}) EXPECT_TRUE(game::readLegacySave(read(legacy / name)).record) << name;
    for (const char* name : {"truncated", "other_class"}) EXPECT_FALSE(game::readLegacySave(read(legacy / name)).record) << name;
    // Only the temporary folder is removed; a folder named by the environment is the corpus itself
    // and has to stay.
    if (!given) std::filesystem::remove_all(root);
}
