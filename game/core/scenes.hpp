#pragma once
// The scenes of the build, by name and build index. The level scenes' names are also what the run
// state saves as the level reached, so they never change.
//
//   0 "Intro"      the first scene; holds the surviving state object
//   1 "Main Menu"
//   2..7           the six levels
//   8 "Store"
//   9 "Credits"
//  10 "Engine Demo"

#include "game/core/stages.hpp"

#include <array>
#include <string_view>

namespace game::scenes {

inline constexpr std::string_view kIntro = "Intro";
inline constexpr std::string_view kMainMenu = "Main Menu";
inline constexpr std::string_view kStore = "Store";
inline constexpr std::string_view kCredits = "Credits";
inline constexpr std::string_view kEngineDemo = "Engine Demo";

inline constexpr int kIntroIndex = 0;
inline constexpr int kMainMenuIndex = 1;
inline constexpr int kFirstLevelIndex = 2;
inline constexpr int kStoreIndex = 8;
inline constexpr int kCreditsIndex = 9;
inline constexpr int kEngineDemoIndex = 10;

// Level L's scene, at build index kFirstLevelIndex + L - 1.
inline constexpr std::array<std::string_view, stages::kLevelCount> kLevelScenes{
    "Level 1 (Library)",      "Level 2 (dungeon)",             "Level 3 (Frozen Room)",
    "Level 4 (Inner Jungle)", "Level 5 (SteampunkPortalRoom)", "Level 6 (FinalBattle)"};

inline constexpr std::string_view levelScene(int level) { return kLevelScenes[level - 1]; }
inline constexpr int levelBuildIndex(int level) { return kFirstLevelIndex + level - 1; }

}  // namespace game::scenes
