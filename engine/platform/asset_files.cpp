/*
 * Locates and reads shipped files, with phone or desktop behaviour chosen at compile time.
 */
#include "engine/platform/asset_files.hpp"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#if defined(__ANDROID__) || defined(__IPHONEOS__)
#define STARHOLLOW_PACKAGED_ASSETS 1
#endif

namespace eng {

std::string packagedAssetFolder() {
#ifdef STARHOLLOW_PACKAGED_ASSETS
    return "assets";
#else
    return "";
#endif
}

bool assetFolderExists(const std::string& folder) {
#ifdef STARHOLLOW_PACKAGED_ASSETS
    if (!folder.empty() && folder.front() != '/') return true;
#endif
    std::error_code ignored;
    // With the error code, a failed lookup answers false instead of throwing.
    return std::filesystem::is_directory(folder, ignored);
}

bool readAssetFile(const std::string& path, std::string& bytes, size_t maxBytes) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    const Sint64 size = SDL_RWsize(rw);
    // Checked before the resize, so an oversized file costs no memory; a negative size means SDL
    // could not tell.
    bool ok = size >= 0 && static_cast<uint64_t>(size) <= maxBytes;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        // An empty file succeeds without a read.
        ok = size == 0 || SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size();
    }
    SDL_RWclose(rw);
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace eng
