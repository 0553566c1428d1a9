/*
 * Picks the folder the game reads its assets from. A requested path wins, then a packaged folder,
 * then `fromProgram` joined to the program's own folder, then a plain "assets". Whether the folder
 * exists is checked only after the choice, so a missing requested folder is reported and not
 * replaced by the next candidate.
 */
#include "app/asset_folder.hpp"

#include "engine/platform/asset_files.hpp"

#include <SDL.h>

#include <filesystem>

#ifndef STARHOLLOW_ASSETS_FROM_PROGRAM
#error "the build names the asset folder relative to the program"
#endif

namespace app {

AssetFolder findAssetFolder(const std::string& requested, const std::string& fromProgram) {
    AssetFolder result;
    std::string why;
    if (!requested.empty()) {
        result.path = requested;
    } else if (const std::string packaged = eng::packagedAssetFolder(); !packaged.empty()) {
        result.path = packaged;
    } else if (char* base = SDL_GetBasePath()) {
        // SDL reads the program's real location, links resolved.
        result.path = (std::filesystem::path(base) / fromProgram).lexically_normal().string();
        // SDL hands over the string it returned, so it is freed here, after the path has been
        // copied out of it.
        SDL_free(base);
    } else {
        // Only a system that hides the program's place gets here; the working folder is the last guess.
        why = std::string("the program's own folder is unknown: ") + SDL_GetError();
        result.path = "assets";
    }
    while (result.path.size() > 1 && result.path.back() == '/') result.path.pop_back();
    result.found = eng::assetFolderExists(result.path);
    if (!result.found) {
        result.problem = "Asset folder " + result.path + " not found" + (why.empty() ? "" : " (" + why + ")") +
                         ": images are drawn as stand-ins, texts and sounds are left out";
    } else if (!why.empty()) {
        // A problem is set here although `found` is true, so callers must test `found`, not an
        // empty `problem`.
        result.problem = "Assets read from the working folder's " + result.path + " (" + why + ")";
    }
    return result;
}

AssetFolder findAssetFolder(const std::string& requested) {
    return findAssetFolder(requested, STARHOLLOW_ASSETS_FROM_PROGRAM);
}

}  // namespace app
