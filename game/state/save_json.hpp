#pragma once
// The JSON save text: one line, no whitespace, one member per record field in file order.

#include <string>
#include <string_view>

#include "game/state/save_record.hpp"

namespace game {

// Deeper input is refused: nothing in a save nests beyond two levels.
inline constexpr int kMaxJsonSaveDepth = 32;

std::string writeSaveJson(const SaveRecord& record);
// The same text in place of what out held. out is given room for the widest numbers at once, so
// once it has held a save whose arrays had the same lengths it never grows again: a save that keeps
// its buffer allocates nothing for the text.
void writeSaveJson(const SaveRecord& record, std::string& out);

// Fills a new record from the text. Unknown keys are ignored, missing keys keep the new record's
// defaults, an array key replaces the whole array with the file's length. Text that is not JSON,
// is not an object, nests too deep or holds a value of the wrong type for a field gives no
// record and the reason, never a partly filled one.
SaveRecordRead readSaveJson(std::string_view text);

// Single-precision number in the shortest form that reads back to the same value ("0.1").
void appendJsonFloat(std::string& out, float value);

}  // namespace game
