/*
 * Writes a save record as one compact JSON object and reads such text back without building a
 * document tree. Writing visits the fields through forEachSaveField and appends each to a buffer
 * reserved for the longest text they can give. Reading hands a SaveJsonReader to the parser: a key
 * event selects the field, the value event after it checks the type and stores the value, and an
 * event that returns false ends the parse. readSaveJson gives the record out only after a complete
 * parse without an error.
 */
#include "game/state/save_json.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace game {
namespace {

void appendValue(std::string& out, float v) { appendJsonFloat(out, v); }
void appendValue(std::string& out, bool v) { out += v ? "true" : "false"; }
template <class Integer>
void appendInteger(std::string& out, Integer v) {
    char buf[24];
    // ec needs no test: a 64-bit integer takes at most 20 characters, sign included.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}
void appendValue(std::string& out, std::int32_t v) { appendInteger(out, v); }
void appendValue(std::string& out, std::int64_t v) { appendInteger(out, v); }
void appendValue(std::string& out, const std::vector<bool>& v) {
    out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        appendValue(out, static_cast<bool>(v[i]));
    }
    out += ']';
}

// The most characters a value can take: the shortest float that reads back has at most nine
// digits, a sign, a point and a four-character exponent.
constexpr std::size_t widest(float) { return 16; }
constexpr std::size_t widest(bool) { return 5; }
constexpr std::size_t widest(std::int32_t) { return 11; }
constexpr std::size_t widest(std::int64_t) { return 20; }
// Two brackets and at most "false," for each flag. Three flags give 20, while
// "[false,false,false]" takes 19.
std::size_t widest(const std::vector<bool>& v) { return 2 + 6 * v.size(); }

// The longest text a record with these array lengths can give, whatever its numbers.
std::size_t longestSaveJson(const SaveRecord& record) {
    std::size_t n = 2;
    // The 4 stands for two quotes, a colon and a comma; the 2 above is the braces. A new field
    // kind needs its own widest() beside its appendValue().
    forEachSaveField(record, [&](std::string_view name, const auto& value) { n += name.size() + 4 + widest(value); });
    return n;
}

using json = nlohmann::json;

// Streams the parser's events straight into the record: no tree is built, the depth is counted
// and capped, and the first wrong value stops the parse.
class SaveJsonReader : public nlohmann::json_sax<json> {
public:
    SaveRecord record;
    std::string error;

    bool null() override { return scalar("null", [](SaveFieldRef&) { return false; }); }
    bool boolean(bool v) override {
        // Flags in a field's array gather in array_ and reach the record when the array ends.
        // Other values there are refused by scalar().
        if (inArray_) {
            array_.push_back(v);
            return true;
        }
        return scalar("a flag", [v](SaveFieldRef& f) { return assign(f, v); });
    }
    bool number_integer(number_integer_t v) override {
        return scalar("a number", [v](SaveFieldRef& f) { return assignInteger(f, v); });
    }
    bool number_unsigned(number_unsigned_t v) override {
        // Non-negative integers arrive here, and those that fit go on to number_integer.
        // 9223372036854775808 is one too many for a field, yet is skipped like any value under an
        // unknown key.
        if (v > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return scalar("a number beyond 64 bits", [](SaveFieldRef&) { return false; });
        return number_integer(static_cast<number_integer_t>(v));
    }
    bool number_float(number_float_t v, const string_t& text) override {
        return scalar("a fraction", [v, &text](SaveFieldRef& f) { return assignFraction(f, v, text); });
    }
    bool string(string_t&) override { return scalar("text", [](SaveFieldRef&) { return false; }); }
    bool binary(binary_t&) override { return scalar("binary", [](SaveFieldRef&) { return false; }); }

    bool start_object(std::size_t) override {
        if (inArray_) return wrongType("an object inside the array");
        // At depth 1 current_ belongs to the key just read. A known field cannot hold an object;
        // one under an unknown key is entered and its contents are skipped.
        if (depth_ == 1 && current_ >= 0) return wrongType("an object");
        return enter();
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool key(string_t& k) override {
        // Deeper keys do not select fields: current_ stays -1 from the unknown outer key, so a
        // nested "x" cannot overwrite a field of that name.
        if (depth_ == 1) {
            current_ = saveFieldIndex(k);
            currentName_ = k;
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0) return wrongType("an array at the top");
        if (depth_ == 1 && current_ >= 0) {
            if (!std::holds_alternative<std::vector<bool>*>(fields_[current_].ref)) return wrongType("an array");
            inArray_ = true;
            array_.clear();
        } else if (inArray_) {
            return wrongType("an array inside the array");
        }
        return enter();
    }
    bool end_array() override {
        --depth_;
        // The depth is already lowered, so 1 means the field's own array has closed. It replaces
        // the old values whole; if a key is repeated, the last array stands.
        if (inArray_ && depth_ == 1) {
            *std::get<std::vector<bool>*>(fields_[current_].ref) = array_;
            inArray_ = false;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        // The parser's message quotes the bytes it stopped at, which may be anything.
        if (error.empty()) error = "not JSON at byte " + std::to_string(position) + ": " + eng::log::printable(ex.what());
        return false;
    }

private:
    // These entries point into record, which is why record is declared first and why a reader must
    // not be copied or moved.
    std::array<SaveField, kSaveFieldCount> fields_ = saveFields(record);
    int depth_ = 0;
    // -1 before the first key and after an unknown one; test it before indexing fields_.
    int current_ = -1;
    std::string currentName_;
    bool inArray_ = false;
    std::vector<bool> array_;

    bool enter() {
        // The outermost object is level 1, so 32 levels pass and the 33rd ends the parse.
        if (++depth_ > kMaxJsonSaveDepth) {
            error = "nested deeper than " + std::to_string(kMaxJsonSaveDepth) + " levels";
            return false;
        }
        return true;
    }

    bool wrongType(const char* what) {
        if (depth_ == 0)
            error = std::string("the text holds ") + what + ", not an object";
        else
            error = eng::log::quoted(currentName_) + " holds " + what + ", which is not its type";
        return false;
    }

    // The order of the tests matters. At depth 0 there is no field to name, inside a field's array
    // a scalar is wrong, and nested or unknown values must be skipped before fields_ is indexed
    // with a current_ that may be -1.
    template <class Assign>
    bool scalar(const char* what, Assign&& assignTo) {
        if (depth_ == 0) return wrongType(what);
        if (inArray_) return wrongType((std::string(what) + " in the array").c_str());
        if (depth_ > 1 || current_ < 0) return true;
        return assignTo(fields_[current_].ref) || wrongType(what);
    }

    static bool assign(SaveFieldRef& f, bool v) {
        if (auto p = std::get_if<bool*>(&f)) return **p = v, true;
        return false;
    }
    static bool assignInteger(SaveFieldRef& f, std::int64_t v) {
        if (auto p = std::get_if<std::int64_t*>(&f)) return **p = v, true;
        // A float field must accept integers, because appendJsonFloat writes 3.0 as "3".
        if (auto p = std::get_if<float*>(&f)) return **p = static_cast<float>(v), true;
        if (auto p = std::get_if<std::int32_t*>(&f)) {
            // Out of range counts as a wrong type instead of wrapping: 2147483648 is refused.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return false;
            return **p = static_cast<std::int32_t>(v), true;
        }
        return false;
    }
    static bool assignFraction(SaveFieldRef& f, double v, const std::string& text) {
        auto p = std::get_if<float*>(&f);
        if (!p) return false;
        // Read the digits as a float directly: going through double could round twice.
        float value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc::result_out_of_range) {
            // from_chars gives the same error for too large and too small, so the double decides:
            // 1e39 is refused, 1e-50 becomes zero with its sign kept.
            if (std::fabs(v) >= 1) return false;  // beyond the float range
            value = std::signbit(v) ? -0.0f : 0.0f;  // too small to tell from zero
        } else if (ec != std::errc() || end != text.data() + text.size()) {
            value = static_cast<float>(v);
        }
        **p = value;
        return true;
    }
};

}  // namespace

void appendJsonFloat(std::string& out, float value) {
    // JSON has no infinities or NaN; a file that holds one could not be read back at all.
    if (std::isnan(value)) value = 0;
    if (std::isinf(value)) value = value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";  // "-0" would read back as the integer 0 and lose the sign
        return;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

void writeSaveJson(const SaveRecord& record, std::string& out) {
    out.clear();
    out.reserve(longestSaveJson(record));
    out += '{';
    bool first = true;
    forEachSaveField(record, [&](std::string_view name, const auto& value) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;
        out += "\":";
        appendValue(out, value);
    });
    out += '}';
}

std::string writeSaveJson(const SaveRecord& record) {
    std::string out;
    writeSaveJson(record, out);
    return out;
}

SaveRecordRead readSaveJson(std::string_view text) {
    SaveJsonReader reader;
    bool ok = false;
    try {
        ok = json::sax_parse(text.data(), text.data() + text.size(), &reader);
    } catch (const std::exception& e) {  // the parser reports through the reader; this is a last guard
        reader.error = eng::log::printable(e.what());
    }
    if (ok && reader.error.empty()) {
        // Moving the record out leaves the reader's field pointers without a use, so the reader
        // must not be fed again.
        SaveRecordRead read{std::move(reader.record), {}, {}};
        fitArrayLengths(*read.record, read.notes);
        return read;
    }
    if (reader.error.empty()) reader.error = "not JSON";
    return {std::nullopt, reader.error, {}};
}

}  // namespace game
