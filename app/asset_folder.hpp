#pragma once
// Where the game reads its sprites, sounds and fonts. The folder is found from the program's own place,
// never from the working folder, so the game draws and sounds the same wherever it is started from.

#include <string>

namespace app {

struct AssetFolder {
    std::string path;     // without a trailing separator
    bool found = false;   // the folder is there
    std::string problem;  // one log line when the folder could not be found as it should; else empty
};

// `requested` (--asset-dir) when given; else the folder that ships with the program, at
// `fromProgram` relative to the program's folder (the same relative place under an install prefix
// and in a build folder).
AssetFolder findAssetFolder(const std::string& requested, const std::string& fromProgram);

// The same, at the place this build installs its assets.
AssetFolder findAssetFolder(const std::string& requested);

}  // namespace app
