// The game's asset folder: the one asked for, or the one at a fixed place beside the program,
// whatever the working folder holds.

#include "app/asset_folder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("starhollow-assets-" + std::to_string(::getpid()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
};

fs::path programFolder() {
    char* base = SDL_GetBasePath();
    fs::path folder = base ? base : "";
    SDL_free(base);
    return folder;
}

}  // namespace

TEST(AssetFolder, FoundBesideTheProgramNotInTheWorkingFolder) {
    TempFolder temp;
    fs::create_directories(temp.path / "shipped");
    // A decoy where a working-folder lookup would look.
    fs::create_directories(temp.path / "elsewhere" / "assets");
    const fs::path before = fs::current_path();
    fs::current_path(temp.path / "elsewhere");
    const app::AssetFolder found = app::findAssetFolder("", fs::relative(temp.path / "shipped", programFolder()).string());
    fs::current_path(before);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(fs::path(found.path), temp.path / "shipped");
    EXPECT_EQ(found.problem, "");
}

TEST(AssetFolder, AnAskedForFolderWinsAndAMissingOneIsOneProblemLine) {
    TempFolder temp;
    const std::string asked = (temp.path / "mine").string();
    fs::create_directories(asked);
    const app::AssetFolder mine = app::findAssetFolder(asked + "/", "no/such/place");
    EXPECT_TRUE(mine.found);
    EXPECT_EQ(mine.path, asked);  // no trailing separator: paths below it are joined with one

    const app::AssetFolder missing = app::findAssetFolder(asked + "/gone", "no/such/place");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.problem, "Asset folder " + asked + "/gone not found: images are drawn as stand-ins, texts and sounds are left out");

    const app::AssetFolder nothingShipped = app::findAssetFolder("", "no/such/place");
    EXPECT_FALSE(nothingShipped.found);
    EXPECT_NE(nothingShipped.problem.find("no/such/place not found"), std::string::npos) << nothingShipped.problem;
}
