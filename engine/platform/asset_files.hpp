#pragma once
// The game's shipped files (pictures, sounds, fonts), read the way each device keeps them: plain files
// beside the program on a desktop, entries of the package on a phone (an Android APK's assets, which
// SDL's file access opens by their relative path). Everything that reads an asset goes through here or
// through SDL_RWFromFile, never through the C++ file streams, which see no package.

#include <cstddef>
#include <string>

namespace eng {

// The asset folder inside a phone's package ("assets", opened by relative path: SDL finds it in an
// Android APK's assets and in an iOS app bundle's resources); "" on a desktop, whose assets are files
// found from the program's own place.
std::string packagedAssetFolder();

// Whether the asset folder is there. A relative folder on a phone lives in the package, where folders
// cannot be listed: it is taken to be there, and a missing file is reported by whoever asks for it.
bool assetFolderExists(const std::string& folder);

// The whole file into bytes; false when it cannot be opened or read, or is larger than maxBytes.
bool readAssetFile(const std::string& path, std::string& bytes, size_t maxBytes);

}  // namespace eng
