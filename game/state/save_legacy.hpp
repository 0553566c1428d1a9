#pragma once
// The legacy save: one "PlayerData" object in the published binary object format [MS-NRBF].
// The reader treats the file as untrusted input: it reads without recursion, checks every
// length and count against what is left of the file before allocating, matches member names
// against the known fields only, and refuses anything else with a reason.

#include <string>
#include <string_view>

#include "game/state/save_record.hpp"

namespace game {

inline constexpr std::string_view kLegacyClassName = "PlayerData";
inline constexpr std::string_view kLegacyLibraryName =
    "Starhollow, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The shape a real serializer writes: header (root 1), library 2, the class record (object 1)
// with its 46 members and their types, the values with each array as a reference, the three
// arrays (objects 3, 4, 5) and the message end.
std::string writeLegacySave(const SaveRecord& record);
// The same bytes in place of what out held. Once out has held a save whose arrays had the same
// lengths it does not grow: a save that keeps its buffer allocates nothing for the file.
void writeLegacySave(const SaveRecord& record, std::string& out);

// The record the file holds, or why it holds none. Bytes after the message end make it malformed.
SaveRecordRead readLegacySave(std::string_view bytes);

}  // namespace game
