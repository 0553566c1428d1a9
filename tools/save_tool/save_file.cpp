#include "tools/save_tool/save_file.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/state/save_json.hpp"
#include "game/state/save_legacy.hpp"

namespace savetool {
namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

Loaded loadFile(const std::string& path) {
    Loaded out;
    out.source = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.read.error = "cannot open " + path;
        return out;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    out.format = detectFormat(data);
    out.read = out.format == Format::Legacy ? game::readLegacySave(data) : game::readSaveJson(data);
    return out;
}

}  // namespace

const char* formatName(Format f) { return f == Format::Legacy ? "legacy" : "JSON"; }

Format detectFormat(std::string_view bytes) {
    return !bytes.empty() && bytes[0] == '\0' ? Format::Legacy : Format::Json;
}

bool formatFromName(std::string_view path, Format& format) {
    const std::string_view name = path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
    if (name == "player.text" || endsWith(name, ".json")) return format = Format::Json, true;
    if (name == "stats.Starhollow" || endsWith(name, ".bin")) return format = Format::Legacy, true;
    return false;
}

Loaded load(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return loadFile(path);
    const std::string json = (fs::path(path) / "player.text").string();
    const std::string legacy = (fs::path(path) / "stats.Starhollow").string();
    std::string jsonError;
    if (fs::exists(json, ec)) {
        Loaded fromJson = loadFile(json);
        if (fromJson.read.record) return fromJson;
        jsonError = json + ": " + fromJson.read.error + "; ";
    }
    if (!fs::exists(legacy, ec)) {
        Loaded none;
        none.source = legacy;
        none.read.error = jsonError + "no usable save in " + path;
        return none;
    }
    Loaded fromLegacy = loadFile(legacy);
    if (!fromLegacy.read.record) fromLegacy.read.error = jsonError + legacy + ": " + fromLegacy.read.error;
    return fromLegacy;
}

std::string encode(const game::SaveRecord& record, Format format) {
    return format == Format::Legacy ? game::writeLegacySave(record) : game::writeSaveJson(record);
}

}  // namespace savetool
