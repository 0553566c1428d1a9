#include "engine/platform/data_folder.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace eng {

namespace {

std::string osAppFolder() {
    char* path = SDL_GetPrefPath("Starhollow", "Starhollow");
    if (!path) return "";
    std::string result = path;
    SDL_free(path);
    return result;
}

std::string withoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

// An existing folder can still refuse writes (read-only mount, permissions): try a probe file.
bool canWriteIn(const std::filesystem::path& folder) {
    const auto probe = folder / ".write-probe";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << 'x') || !out.flush()) return false;
    }
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return true;
}

}  // namespace

std::string prepareDataFolder(const std::string& override) {
    std::string folder = override.empty() ? osAppFolder() : override;
    if (folder.empty()) {
        log::warn(std::string("No data folder (") + SDL_GetError() + "): the game runs without saving");
        return "";
    }
    folder = withoutTrailingSeparator(folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder) || !canWriteIn(folder)) {
        const std::string reason = error ? error.message() : "not writable";
        log::warn("Data folder " + folder + " cannot be used (" + reason + "): the game runs without saving");
        return "";
    }
    return folder;
}

}  // namespace eng
