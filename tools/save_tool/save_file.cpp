/*
 * Finds a save, works out its format and parses it into a record, or explains why it can't. load()
 * sends a plain path to loadFile() and a folder to loadFromFolder(), and both end in fromBytes(),
 * which picks the parser from the content. Failures travel as text in the result's read.error.
 * Writing goes the other way: formatFromName() picks a format from the output name and encode()
 * produces the bytes.
 */
#include "tools/save_tool/save_file.hpp"

#include <fcntl.h>

#include <filesystem>

#include "engine/core/storage.hpp"
#include "engine/core/storage_files.hpp"

#include "game/state/save_json.hpp"
#include "game/state/save_legacy.hpp"

namespace savetool {
namespace {

// The length test comes first because the subtraction would wrap around for a string shorter than
// the tail.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

Loaded fromBytes(const std::string& source, const eng::storage_files::ReadResult& file) {
    Loaded out;
    out.source = source;
    if (file.outcome != eng::storage_files::ReadResult::Outcome::Read) {
        // load() compares against this exact "no such file" text to tell an absent save from a
        // damaged one, so the wording must change in both places.
        out.read.error = file.outcome == eng::storage_files::ReadResult::Outcome::Missing ? "no such file" : file.why;
        return out;
    }
    out.format = detectFormat(file.bytes);
    out.read = out.format == Format::Legacy ? game::readLegacySave(file.bytes) : game::readSaveJson(file.bytes);
    return out;
}

// A file the user named: a link they typed is theirs to follow; a FIFO or a huge file is refused
// at once, as the game refuses it.
Loaded loadFile(const std::string& path) {
    return fromBytes(path, eng::storage_files::readRegular(AT_FDCWD, path.c_str(), eng::Storage::kReadLimit, true));
}

// A file of a data folder, read as the game reads it: no link in the folder is followed.
Loaded loadFromFolder(const std::string& folder, const std::string& name) {
    eng::storage_files::ReadResult file;
    eng::storage_files::Descriptor dir = eng::storage_files::openFolder(folder);
    if (!dir.valid()) {
        file.outcome = eng::storage_files::ReadResult::Outcome::Unreadable;
        // The errno text is taken straight after the failed open, before another call can
        // overwrite it.
        file.why = "cannot open the folder: " + eng::storage_files::errnoText();
    } else {
        file = eng::storage_files::readRegular(dir.get(), name.c_str(), eng::Storage::kReadLimit);
    }
    return fromBytes((std::filesystem::path(folder) / name).string(), file);
}

}  // namespace

const char* formatName(Format f) { return f == Format::Legacy ? "legacy" : "JSON"; }

// An empty file counts as JSON, so it is the JSON reader that judges it.
Format detectFormat(std::string_view bytes) {
    return !bytes.empty() && bytes[0] == '\0' ? Format::Legacy : Format::Json;
}

bool formatFromName(std::string_view path, Format& format) {
    // Only the part after the last slash is matched, so "saves/player.text" is treated as
    // "player.text".
    const std::string_view name = path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
    if (name == "player.text" || endsWith(name, ".json")) return format = Format::Json, true;
    if (name == "stats.Starhollow" || endsWith(name, ".bin")) return format = Format::Legacy, true;
    return false;
}

Loaded load(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code, a path that does not exist gives false instead of throwing, and
    // loadFile() then reports it.
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return loadFile(path);
    const std::string legacy = (fs::path(path) / "stats.Starhollow").string();
    std::string jsonError;
    Loaded fromJson = loadFromFolder(path, "player.text");
    if (fromJson.read.record) return fromJson;
    // A JSON file that exists but fails is remembered, so that if the legacy file doesn't load
    // either, the message gives both reasons. An absent one adds nothing.
    if (fromJson.read.error != "no such file") jsonError = fromJson.source + ": " + fromJson.read.error + "; ";
    Loaded fromLegacy = loadFromFolder(path, "stats.Starhollow");
    if (fromLegacy.read.error == "no such file") {
        fromLegacy.read.error = jsonError + "no usable save in " + path;
        return fromLegacy;
    }
    if (!fromLegacy.read.record) fromLegacy.read.error = jsonError + legacy + ": " + fromLegacy.read.error;
    return fromLegacy;
}

std::string encode(const game::SaveRecord& record, Format format) {
    return format == Format::Legacy ? game::writeLegacySave(record) : game::writeSaveJson(record);
}

}  // namespace savetool
