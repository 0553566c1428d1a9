/*
 * Writes a save record as a binary serialization stream and reads such a stream back, refusing
 * what a PlayerData save has no place for. The writer puts out a header, a library, the class with
 * its names, types and values, then the flag arrays those values refer to, and an end marker.
 * LegacyParser walks the records in a loop and fills record_ through the pointers in fields_. An
 * array may stand inline or apart from the class, so references are collected first and resolved
 * in finish(). Refusals travel up as false, with the reason in why_, and give no record.
 */
#include "game/state/save_legacy.hpp"

#include <bit>
#include <map>
#include <set>
#include <type_traits>

#include "engine/core/log.hpp"

namespace game {
namespace {

// Record types of the format that this file can meet.
enum RecordType : std::uint8_t {
    // These numbers are the bytes in the stream itself, so they must not change.
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

// The class record describes each member with one byte from each of these two enumerations: how it
// is held, and which primitive it holds.
enum BinaryType : std::uint8_t { BinaryPrimitive = 0, BinaryPrimitiveArray = 7 };
enum PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Int64 = 9, Single = 11 };

const char* recordTypeName(int type) {
    // Indexed by the record number, so the "unknown" entries at 18 to 20 have to stay for
    // MethodCall to land on 21.
    static const char* const names[] = {
        "SerializedStreamHeader", "ClassWithId", "SystemClassWithMembers", "ClassWithMembers",
        "SystemClassWithMembersAndTypes", "ClassWithMembersAndTypes", "BinaryObjectString", "BinaryArray",
        "MemberPrimitiveTyped", "MemberReference", "ObjectNull", "MessageEnd", "BinaryLibrary",
        "ObjectNullMultiple256", "ObjectNullMultiple", "ArraySinglePrimitive", "ArraySingleObject",
        "ArraySingleString", "unknown", "unknown", "unknown", "MethodCall", "MethodReturn"};
    return type >= 0 && type < static_cast<int>(std::size(names)) ? names[type] : "unknown";
}

const char* primitiveTypeName(int type) {
    // Indexed by the type byte: "unused" fills place 4, which keeps Int32 at 8 and Single at 11,
    // in step with PrimitiveType.
    static const char* const names[] = {"invalid", "Boolean", "Byte", "Char", "unused", "Decimal", "Double",
                                        "Int16", "Int32", "Int64", "SByte", "Single", "TimeSpan", "DateTime",
                                        "UInt16", "UInt32", "UInt64", "Null", "String"};
    return type >= 0 && type < static_cast<int>(std::size(names)) ? names[type] : "invalid";
}

// The primitive type the format uses for each kind of record field.
std::uint8_t primitiveOf(const SaveFieldRef& ref) {
    // One overload for each kind of field, so a new kind in SaveFieldRef does not compile until it
    // is given a type here.
    struct {
        std::uint8_t operator()(float*) const { return Single; }
        std::uint8_t operator()(bool*) const { return Boolean; }
        std::uint8_t operator()(std::int32_t*) const { return Int32; }
        std::uint8_t operator()(std::int64_t*) const { return Int64; }
        // An array answers with the type of its elements; that it is an array is told by the
        // binary type.
        std::uint8_t operator()(std::vector<bool>*) const { return Boolean; }
    } visitor;
    return std::visit(visitor, ref);
}
bool isArray(const SaveFieldRef& ref) { return std::holds_alternative<std::vector<bool>*>(ref); }

// ---- writing ----

// Appends to a buffer that the caller owns and keeps between saves.
class ByteWriter {
public:
    // Only a reference is held: the buffer must outlive the writer, and what it already contains
    // stays in front.
    explicit ByteWriter(std::string& out) : bytes(out) {}
    std::string& bytes;
    void u8(std::uint8_t v) { bytes += static_cast<char>(v); }
    void i32(std::int32_t v) { little(static_cast<std::uint32_t>(v), 4); }
    void i64(std::int64_t v) { little(static_cast<std::uint64_t>(v), 8); }
    void f32(float v) { little(std::bit_cast<std::uint32_t>(v), 4); }
    // Byte length as 7-bit groups, low group first, then the UTF-8 bytes.
    void lengthPrefixed(std::string_view s) {
        // 200 is written as C8 01: the low seven bits are 48 hex, the top bit says that more
        // follows, and the remaining 1 makes the second byte. The loop runs at least once, so an
        // empty string still gets its 0 byte.
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t group = n & 0x7f;
            n >>= 7;
            u8(n ? group | 0x80 : group);
        } while (n);
        bytes += s;
    }

private:
    void little(std::uint64_t v, int count) {
        // Shifting puts the low byte first whatever the machine's own order: 1 as four bytes is 01
        // 00 00 00.
        for (int i = 0; i < count; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
};

void writeValue(ByteWriter& w, float v) { w.f32(v); }
void writeValue(ByteWriter& w, bool v) { w.u8(v ? 1 : 0); }
void writeValue(ByteWriter& w, std::int32_t v) { w.i32(v); }
void writeValue(ByteWriter& w, std::int64_t v) { w.i64(v); }

// ---- reading ----

class ByteReader {
public:
    // Reads from a view, so the bytes must stay alive as long as the reader. A fixed-size read
    // that fails leaves the position where it was.
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    std::size_t offset() const { return pos_; }
    // Unsigned, so pos_ must never pass the end or this would wrap to a huge number. The other
    // reads check the length themselves; take() leaves that to its caller.
    std::size_t remaining() const { return bytes_.size() - pos_; }

    bool u8(std::uint8_t& v) {
        if (remaining() < 1) return false;
        v = static_cast<std::uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool i32(std::int32_t& v) {
        std::uint64_t u;
        if (!little(u, 4)) return false;
        // The step through 32 unsigned bits makes the top bit the sign: FF FF FF FF reads as -1.
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
        return true;
    }
    bool i64(std::int64_t& v) {
        std::uint64_t u;
        if (!little(u, 8)) return false;
        v = static_cast<std::int64_t>(u);
        return true;
    }
    bool f32(float& v) {
        std::uint64_t u;
        if (!little(u, 4)) return false;
        v = std::bit_cast<float>(static_cast<std::uint32_t>(u));
        return true;
    }
    bool flag(bool& v) {
        std::uint8_t b;
        if (!u8(b)) return false;
        // Any byte but 0 counts as true, though the writer puts out only 0 and 1.
        v = b != 0;
        return true;
    }
    // A length-prefixed string; false with a reason when the prefix is malformed or too long.
    bool lengthPrefixed(std::string& s, std::string& why) {
        std::uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t group;
            if (!u8(group)) return why = "file ends inside a string length", false;
            // The fifth group starts at bit 28 and has room for three more bits. The mask also
            // catches its continuation bit, so there is never a sixth group and the shift stays
            // below 32.
            if (shift == 28 && (group & 0xf8)) return why = "string length beyond 31 bits", false;
            n |= static_cast<std::uint32_t>(group & 0x7f) << shift;
            if (!(group & 0x80)) break;
        }
        // Checked before the copy, so a damaged length neither reads past the end nor passes for a
        // shorter string.
        if (n > remaining())
            return why = "string of " + std::to_string(n) + " bytes with only " + std::to_string(remaining()) +
                         " left",
                   false;
        s.assign(bytes_.substr(pos_, n));
        pos_ += n;
        return true;
    }
    std::string_view take(std::size_t n) {
        auto s = bytes_.substr(pos_, n);
        pos_ += n;
        return s;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;

    bool little(std::uint64_t& v, int count) {
        if (remaining() < static_cast<std::size_t>(count)) return false;
        // Callers pass an uninitialised variable, and the loop only sets bits.
        v = 0;
        // The inner cast matters: a char of 80 hex or more can be negative, and widening it
        // directly would set all the higher bits.
        for (int i = 0; i < count; ++i) v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[pos_ + i])) << (8 * i);
        pos_ += static_cast<std::size_t>(count);
        return true;
    }
};

// A flag array kept under its object id until finish() looks it up.
struct ParsedArray {
    std::uint8_t primitive = 0;
    std::vector<bool> values;
};

class LegacyParser {
public:
    explicit LegacyParser(std::string_view bytes) : in_(bytes) {}

    // Libraries, arrays and the class may come in any order, except that the class's own library
    // has to come before it. Each turn uses up at least the type byte, so the loop ends at the end
    // marker, at a refusal or when the bytes run out.
    SaveRecordRead parse() {
        if (!header()) return fail();
        for (;;) {
            const std::size_t at = in_.offset();
            std::uint8_t type;
            if (!in_.u8(type)) return failWith("file ends before the message end");
            bool ok = false;
            switch (type) {
                case MessageEnd:
                    // A serializer writes nothing after the end: bytes there are another file's, or damage.
                    if (in_.remaining() > 0)
                        return failWith(std::to_string(in_.remaining()) + " bytes follow the message end at byte " +
                                        std::to_string(at));
                    return finish();
                case BinaryLibrary: ok = library(); break;
                case ClassWithMembersAndTypes: ok = classRecord(); break;
                // An array outside the class has no member yet, hence no target; it waits in
                // arrays_.
                case ArraySinglePrimitive: ok = arrayRecord(nullptr); break;
                default:
                    why_ = std::string("record type ") + std::to_string(type) + " (" + recordTypeName(type) +
                           ") at byte " + std::to_string(at) + " has no place in a PlayerData save";
            }
            if (!ok) return fail();
        }
    }

private:
    ByteReader in_;
    std::string why_;
    std::int32_t rootId_ = 0;
    std::set<std::int32_t> libraries_;
    // The class and the arrays draw on one set of ids, so an array cannot take the id of the
    // class. Library ids are checked in a set of their own.
    std::set<std::int32_t> objectIds_;
    std::map<std::int32_t, ParsedArray> arrays_;
    bool sawClass_ = false;
    std::int32_t classId_ = 0;
    SaveRecord record_;
    // Pointers into record_, which must therefore be declared first; a copied parser would still
    // write into the original's record.
    std::array<SaveField, kSaveFieldCount> fields_ = saveFields(record_);
    // Array members whose value is a reference, resolved once every record has been read.
    std::vector<std::pair<int, std::int32_t>> references_;

    SaveRecordRead fail() { return {std::nullopt, why_, {}}; }
    SaveRecordRead failWith(std::string why) {
        why_ = std::move(why);
        return fail();
    }
    bool refuse(std::string why) {
        why_ = std::move(why);
        return false;
    }
    bool truncated(const char* inside) {
        return refuse(std::string("file ends inside ") + inside + " at byte " + std::to_string(in_.offset()));
    }
    bool newObjectId(std::int32_t id) {
        if (!objectIds_.insert(id).second) return refuse("object id " + std::to_string(id) + " is used twice");
        return true;
    }

    bool header() {
        std::uint8_t type;
        std::int32_t headerId, major, minor;
        if (!in_.u8(type)) return refuse("file is empty");
        if (type != SerializedStreamHeader)
            return refuse("file does not begin with a serialization header (record type " + std::to_string(type) + ")");
        // The reads run from left to right and stop at the first failure, so their order is the
        // order in the file. headerId is read only to step over it.
        if (!in_.i32(rootId_) || !in_.i32(headerId) || !in_.i32(major) || !in_.i32(minor))
            return truncated("the serialization header");
        if (major != 1 || minor != 0)
            return refuse("format version " + std::to_string(major) + "." + std::to_string(minor) + ", not 1.0");
        return true;
    }

    bool library() {
        std::int32_t id;
        std::string name;
        if (!in_.i32(id)) return truncated("a library record");
        // lengthPrefixed has already put its reason in why_; calling truncated() here would
        // overwrite it. The name itself is not compared with anything.
        if (!in_.lengthPrefixed(name, why_)) return false;
        if (!libraries_.insert(id).second) return refuse("library id " + std::to_string(id) + " is used twice");
        return true;
    }

    bool classRecord() {
        if (sawClass_) return refuse("the file holds more than one object");
        sawClass_ = true;
        std::string className;
        std::int32_t memberCount;
        if (!in_.i32(classId_)) return truncated("the class record");
        if (!newObjectId(classId_)) return false;
        if (!in_.lengthPrefixed(className, why_)) return false;
        if (className != kLegacyClassName) return refuse("the object is of class " + eng::log::quoted(className) + ", not PlayerData");
        if (!in_.i32(memberCount)) return truncated("the class record");
        // The exact count lets the fixed-size arrays below hold one entry per member. As unknown
        // and repeated names are refused too, each record field is met exactly once and none is
        // left at its default.
        if (memberCount != kSaveFieldCount)
            return refuse("PlayerData has " + std::to_string(memberCount) + " members, not " +
                          std::to_string(kSaveFieldCount));

        // Which record field each member of the file is.
        std::array<int, kSaveFieldCount> fieldOf{};
        std::array<bool, kSaveFieldCount> seen{};
        // The file lists all names, then all binary types, all primitive types and, after the
        // library id, all values, each in its own member order. fieldOf turns that order into the
        // record's, so a file with its members in another order still loads.
        for (int m = 0; m < kSaveFieldCount; ++m) {
            std::string name;
            if (!in_.lengthPrefixed(name, why_)) return false;
            int f = saveFieldIndex(name);
            if (f < 0) return refuse("PlayerData has no member " + eng::log::quoted(name));
            if (seen[f]) return refuse("member " + eng::log::quoted(name) + " appears twice");
            seen[f] = true;
            fieldOf[m] = f;
        }
        for (int m = 0; m < kSaveFieldCount; ++m) {
            std::uint8_t binaryType;
            if (!in_.u8(binaryType)) return truncated("the member types");
            const auto& field = fields_[fieldOf[m]];
            const std::uint8_t expected = isArray(field.ref) ? BinaryPrimitiveArray : BinaryPrimitive;
            if (binaryType != expected)
                return refuse("member \"" + std::string(field.name) + "\" has binary type " +
                              std::to_string(binaryType) + ", not " + std::to_string(expected));
        }
        // Every member has a byte here, since both binary types accepted above carry a primitive
        // type.
        for (int m = 0; m < kSaveFieldCount; ++m) {
            std::uint8_t primitive;
            if (!in_.u8(primitive)) return truncated("the member types");
            const auto& field = fields_[fieldOf[m]];
            if (primitive != primitiveOf(field.ref))
                return refuse("member \"" + std::string(field.name) + "\" is " + primitiveTypeName(primitive) + ", not " +
                              primitiveTypeName(primitiveOf(field.ref)));
        }
        std::int32_t libraryId;
        if (!in_.i32(libraryId)) return truncated("the class record");
        // Libraries are looked up among those read so far, so one declared after the class does
        // not count.
        if (!libraries_.count(libraryId))
            return refuse("the class names library " + std::to_string(libraryId) + ", which the file has not declared");

        int nullsLeft = 0;  // members still covered by an ObjectNullMultiple record
        for (int m = 0; m < kSaveFieldCount; ++m) {
            const int f = fieldOf[m];
            if (!isArray(fields_[f].ref)) {
                // A plain value has no record byte in front of it, so it cannot be null. Reading
                // on as if it were there would take later bytes for this member.
                if (nullsLeft > 0)
                    return refuse("a run of nulls covers \"" + std::string(fields_[f].name) + "\", which cannot be null");
                if (!primitiveValue(fields_[f].ref)) return truncated("the member values");
                continue;
            }
            auto& values = *std::get<std::vector<bool>*>(fields_[f].ref);
            // A run of 3 clears the member where it stands and leaves 2 here for the next two
            // members, which have no bytes of their own.
            if (nullsLeft > 0) {
                --nullsLeft;
                values.clear();
                continue;
            }
            // Counts the current member as well: at the last one it is 1, so a run may reach
            // exactly to the end.
            if (!arrayMember(f, values, nullsLeft, kSaveFieldCount - m)) return false;
        }
        if (nullsLeft > 0) return refuse("a run of nulls reaches past the last member");
        return true;
    }

    bool primitiveValue(SaveFieldRef& ref) {
        struct {
            ByteReader& in;
            bool operator()(float* v) const { return in.f32(*v); }
            bool operator()(bool* v) const { return in.flag(*v); }
            bool operator()(std::int32_t* v) const { return in.i32(*v); }
            bool operator()(std::int64_t* v) const { return in.i64(*v); }
            // Arrays go through arrayMember instead; this overload is here because the visitor
            // must cover every kind.
            bool operator()(std::vector<bool>*) const { return false; }
        } visitor{in_};
        return std::visit(visitor, ref);
    }

    // The value of an array member: a reference, a null (or the first of a run of nulls), or the
    // array record itself.
    bool arrayMember(int f, std::vector<bool>& values, int& nullsLeft, int membersLeft) {
        const std::size_t at = in_.offset();
        std::uint8_t type;
        if (!in_.u8(type)) return truncated("the member values");
        switch (type) {
            case MemberReference: {
                std::int32_t id;
                if (!in_.i32(id)) return truncated("a member reference");
                // Only the id is noted, because the array may come later in the file, as it does
                // in what writeLegacySave puts out.
                references_.emplace_back(f, id);
                return true;
            }
            case ObjectNull: values.clear(); return true;
            case ObjectNullMultiple256:
            case ObjectNullMultiple: {
                std::int32_t count = 0;
                // The two kinds of run differ only in the width of the count, one byte or four.
                if (type == ObjectNullMultiple256) {
                    std::uint8_t small;
                    if (!in_.u8(small)) return truncated("a run of nulls");
                    count = small;
                } else if (!in_.i32(count)) {
                    return truncated("a run of nulls");
                }
                // Refuses zero and negative counts too; zero would leave nullsLeft at -1.
                if (count < 1 || count > membersLeft)
                    return refuse("a run of " + std::to_string(count) + " nulls where " + std::to_string(membersLeft) +
                                  " members are left");
                values.clear();
                nullsLeft = count - 1;
                return true;
            }
            case ArraySinglePrimitive: return arrayRecord(&values);
            default:
                return refuse("member \"" + std::string(fields_[f].name) + "\" at byte " + std::to_string(at) +
                              " holds a " + recordTypeName(type) + " record, not a flag array");
        }
    }

    // An array record; its values go to target when it stands inline, else they wait for a reference.
    bool arrayRecord(std::vector<bool>* target) {
        std::int32_t id, length;
        std::uint8_t primitive;
        if (!in_.i32(id) || !in_.i32(length) || !in_.u8(primitive)) return truncated("an array record");
        if (!newObjectId(id)) return false;
        if (primitive != Boolean)
            return refuse("array " + std::to_string(id) + " holds " + primitiveTypeName(primitive) +
                          " values; a PlayerData save holds only flag arrays");
        // Each flag takes one byte, so a length above the bytes left cannot be true. Testing it
        // first keeps a damaged count from asking for a huge vector, and gives take() the check it
        // relies on.
        if (length < 0 || static_cast<std::size_t>(length) > in_.remaining())
            return refuse("array " + std::to_string(id) + " claims " + std::to_string(length) + " entries with " +
                          std::to_string(in_.remaining()) + " bytes left");
        std::vector<bool> values(static_cast<std::size_t>(length));
        std::string_view raw = in_.take(static_cast<std::size_t>(length));
        for (std::size_t i = 0; i < raw.size(); ++i) values[i] = raw[i] != 0;
        // An inline array is stored under its id as well, as another member may refer to it. The
        // copy has to come before the move below, which empties values.
        if (target) *target = values;
        arrays_[id] = {primitive, std::move(values)};
        return true;
    }

    SaveRecordRead finish() {
        if (!sawClass_) return failWith("the file holds no PlayerData object");
        // The header names the root id before any object has been read, so it can be compared only
        // now.
        if (rootId_ != classId_)
            return failWith("the root object is " + std::to_string(rootId_) + ", not the PlayerData object " +
                            std::to_string(classId_));
        // Copied and not moved out, since two members may refer to the same array. An id that
        // belongs to the class is not in arrays_ and is refused like an unknown one.
        for (auto [f, id] : references_) {
            auto found = arrays_.find(id);
            if (found == arrays_.end())
                return failWith("member \"" + std::string(fields_[f].name) + "\" refers to object " +
                                std::to_string(id) + ", which is not a flag array of the file");
            *std::get<std::vector<bool>*>(fields_[f].ref) = found->second.values;
        }
        // Comes after the loop above, which still writes into record_ through fields_.
        SaveRecordRead read{std::move(record_), {}, {}};
        fitArrayLengths(*read.record, read.notes);
        return read;
    }
};

}  // namespace

void writeLegacySave(const SaveRecord& record, std::string& out) {
    // The arrays take the ids from 3 upwards in field order, clear of the class and the library.
    constexpr std::int32_t rootId = 1, libraryId = 2, firstArrayId = 3;
    out.clear();
    ByteWriter w(out);
    w.u8(SerializedStreamHeader);
    w.i32(rootId);
    // The parser steps over this value; the 1 and 0 after it are the format version it insists on.
    w.i32(-1);
    w.i32(1);
    w.i32(0);

    w.u8(BinaryLibrary);
    w.i32(libraryId);
    w.lengthPrefixed(kLegacyLibraryName);

    const auto& fields = saveFieldLayout();
    w.u8(ClassWithMembersAndTypes);
    w.i32(rootId);
    w.lengthPrefixed(kLegacyClassName);
    w.i32(kSaveFieldCount);
    // Names, types and values are matched by position alone, so saveFieldLayout must list the
    // fields in the order forEachSaveField visits them.
    for (const auto& f : fields) w.lengthPrefixed(f.name);
    for (const auto& f : fields) w.u8(isArray(f.ref) ? BinaryPrimitiveArray : BinaryPrimitive);
    for (const auto& f : fields) w.u8(primitiveOf(f.ref));
    w.i32(libraryId);

    // The values, each array as a reference to the array record that follows in the same order.
    std::int32_t nextId = firstArrayId;
    forEachSaveField(record, [&](std::string_view, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::vector<bool>>) {
            w.u8(MemberReference);
            w.i32(nextId++);
        } else {
            writeValue(w, value);
        }
    });
    // The second pass counts from the same start over the same fields, so every reference meets
    // its array: the first array value refers to id 3 and the first array record carries it.
    nextId = firstArrayId;
    forEachSaveField(record, [&](std::string_view, const auto& values) {
        if constexpr (std::is_same_v<std::decay_t<decltype(values)>, std::vector<bool>>) {
            w.u8(ArraySinglePrimitive);
            w.i32(nextId++);
            w.i32(static_cast<std::int32_t>(values.size()));
            w.u8(Boolean);
            for (bool v : values) w.u8(v ? 1 : 0);
        }
    });
    w.u8(MessageEnd);
}

std::string writeLegacySave(const SaveRecord& record) {
    std::string bytes;
    writeLegacySave(record, bytes);
    return bytes;
}

// A parser serves one read: its ids and references are not reset, and finish() moves the record
// out of it.
SaveRecordRead readLegacySave(std::string_view bytes) { return LegacyParser(bytes).parse(); }

}  // namespace game
