#include "game/state/save_record.hpp"

namespace game {

std::array<SaveField, kSaveFieldCount> saveFields(SaveRecord& record) {
    std::array<SaveField, kSaveFieldCount> fields;
    std::size_t i = 0;
    forEachSaveField(record, [&](std::string_view name, auto& field) { fields[i++] = {name, &field}; });
    return fields;
}

const std::array<SaveField, kSaveFieldCount>& saveFieldLayout() {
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

}  // namespace game
