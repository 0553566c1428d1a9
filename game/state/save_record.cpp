/*
 * Turns the field walk of a save record into tables that can be searched by name, and mends flag
 * arrays of the wrong length. The layout table comes from a private record with default values, so
 * it serves both the name lookup and the mending, which takes its lengths and missing entries from
 * there.
 */
#include "game/state/save_record.hpp"

namespace game {

// The pointers lead into record itself, so the table is valid only while that record stays alive
// and in place.
std::array<SaveField, kSaveFieldCount> saveFields(SaveRecord& record) {
    std::array<SaveField, kSaveFieldCount> fields;
    std::size_t i = 0;
    forEachSaveField(record, [&](std::string_view name, auto& field) { fields[i++] = {name, &field}; });
    return fields;
}

const std::array<SaveField, kSaveFieldCount>& saveFieldLayout() {
    // Static, and built before the table, because the table keeps pointers into it.
    static SaveRecord probe;
    static const auto fields = saveFields(probe);
    return fields;
}

int saveFieldIndex(std::string_view name) {
    const auto& fields = saveFieldLayout();
    for (int i = 0; i < kSaveFieldCount; ++i)
        if (fields[i].name == name) return i;
    return -1;
}

void fitArrayLengths(SaveRecord& record, std::vector<std::string>& notes) {
    const auto& defaults = saveFieldLayout();  // its record is a new one
    auto fields = saveFields(record);
    for (int i = 0; i < kSaveFieldCount; ++i) {
        // Only the flag arrays can have a wrong length; every other kind of field is skipped.
        auto* values = std::get_if<std::vector<bool>*>(&fields[i].ref);
        if (!values) continue;
        const std::vector<bool>& wanted = **std::get_if<std::vector<bool>*>(&defaults[i].ref);
        std::vector<bool>& have = **values;
        if (have.size() == wanted.size()) continue;
        const std::size_t had = have.size();
        std::string note = "\"" + std::string(fields[i].name) + "\" holds " + std::to_string(had) + " entries, not " +
                           std::to_string(wanted.size());
        if (had < wanted.size()) {
            // With 4 skinConditions in the file, entries 4 and 5 come from the new record and the
            // 4 read stay as they are.
            have.insert(have.end(), wanted.begin() + static_cast<std::ptrdiff_t>(had), wanted.end());
            note += ": the missing ones start as new";
        } else {
            have.resize(wanted.size());
            note += ": the ones beyond are dropped";
        }
        notes.push_back(std::move(note));
    }
}

}  // namespace game
