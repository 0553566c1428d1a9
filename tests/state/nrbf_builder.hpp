#pragma once
// Builds binary object streams record by record, independently of the game's writer, so the
// tests can make the files other serializers write and the broken files an attacker would.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/save_record.hpp"

namespace statetest {

class NrbfBuilder {
public:
    std::string bytes;

    NrbfBuilder& u8(std::uint8_t v) { bytes += static_cast<char>(v); return *this; }
    NrbfBuilder& i32(std::int32_t v) { return little(static_cast<std::uint32_t>(v), 4); }
    NrbfBuilder& i64(std::int64_t v) { return little(static_cast<std::uint64_t>(v), 8); }
    NrbfBuilder& f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        return little(u, 4);
    }
    NrbfBuilder& str(std::string_view s) {
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            u8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        u8(static_cast<std::uint8_t>(n));
        bytes += s;
        return *this;
    }
    NrbfBuilder& header(std::int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
    NrbfBuilder& library(std::int32_t id, std::string_view name = "Assembly-CSharp") { return u8(12).i32(id).str(name); }
    NrbfBuilder& boolArray(std::int32_t id, const std::vector<bool>& v) {
        u8(15).i32(id).i32(static_cast<std::int32_t>(v.size())).u8(1);
        for (bool b : v) u8(b ? 1 : 0);
        return *this;
    }
    NrbfBuilder& end() { return u8(11); }

private:
    NrbfBuilder& little(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// How a member of the class record is written.
struct MemberSpec {
    std::string name;
    std::uint8_t binaryType;  // 0 primitive, 7 primitive array
    std::uint8_t primitive;   // 1 Boolean, 8 Int32, 9 Int64, 11 Single
};

// The 46 members of the record in file order with the types a serializer gives them.
std::vector<MemberSpec> playerDataMembers();

// Writes the class record's member values for record r, members in the order of specs; arrays
// are written by arrayValue(index of the field, builder).
template <class ArrayValue>
void writeMemberValues(NrbfBuilder& b, const std::vector<MemberSpec>& specs, game::SaveRecord r, ArrayValue&& arrayValue) {
    auto fields = game::saveFields(r);
    for (const auto& member : specs) {
        const int f = game::saveFieldIndex(member.name);
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, float>) b.f32(*p);
                else if constexpr (std::is_same_v<T, bool>) b.u8(*p ? 1 : 0);
                else if constexpr (std::is_same_v<T, std::int32_t>) b.i32(*p);
                else if constexpr (std::is_same_v<T, std::int64_t>) b.i64(*p);
                else arrayValue(f, *p, b);
            },
            fields[f].ref);
    }
}

inline void classRecordHead(NrbfBuilder& b, std::int32_t objectId, const std::vector<MemberSpec>& specs,
                            std::int32_t libraryId, std::string_view className = "PlayerData") {
    b.u8(5).i32(objectId).str(className).i32(static_cast<std::int32_t>(specs.size()));
    for (const auto& s : specs) b.str(s.name);
    for (const auto& s : specs) b.u8(s.binaryType);
    for (const auto& s : specs) b.u8(s.primitive);
    b.i32(libraryId);
}

}  // namespace statetest
