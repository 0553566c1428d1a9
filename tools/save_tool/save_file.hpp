#pragma once
// Save files as the tool meets them: either format, told apart by the content, or a data folder.

#include <string>
#include <string_view>

#include "game/state/save_record.hpp"

namespace savetool {

enum class Format { Json, Legacy };

const char* formatName(Format f);
// A legacy stream begins with its header record (byte 0); JSON text never does.
Format detectFormat(std::string_view bytes);
// The format a file name asks for: "player.text" or *.json is JSON, "stats.Starhollow" or *.bin
// is legacy. False when the name says neither.
bool formatFromName(std::string_view path, Format& format);

struct Loaded {
    game::SaveRecordRead read;
    Format format = Format::Json;
    std::string source;  // the file the record came from, or that was tried last
};

// A file (detected from its content) or a data folder (as the game loads it: JSON first, else
// the legacy file; a JSON file that fails falls back to the legacy one).
Loaded load(const std::string& path);

std::string encode(const game::SaveRecord& record, Format format);

}  // namespace savetool
