#pragma once
// The scenes of the build, by index and name.
//
//   0 "Intro"      the first scene; holds the surviving state object
//   1 "Main Menu"
//   2..7           the six levels, named as the run state names them
//   8 "Store"
//   9 "Credits"
//  10 "Engine Demo"

#include "content/content.hpp"

#include <array>

namespace content::scenes {

inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kMainMenu = "Main Menu";
inline constexpr const char* kStore = "Store";
inline constexpr const char* kCredits = "Credits";
inline constexpr const char* kEngineDemo = "Engine Demo";

inline constexpr int kIntroIndex = 0;
inline constexpr int kMainMenuIndex = 1;
inline constexpr int kFirstLevelIndex = 2;
inline constexpr int kStoreIndex = 8;
inline constexpr int kCreditsIndex = 9;
inline constexpr int kEngineDemoIndex = 10;

// Level L's scene, at build index kFirstLevelIndex + L - 1.
inline constexpr std::array<const char*, 6> kLevelScenes{
    "Level 1 (Library)",      "Level 2 (dungeon)",           "Level 3 (Frozen Room)",
    "Level 4 (Inner Jungle)", "Level 5 (SteampunkPortalRoom)", "Level 6 (FinalBattle)"};

void registerAll(eng::World& world, Services& services);

// One builder per scene file.
void buildEngineDemo(eng::World& world);
// Levels 2 to 6 until each has its own scene: the Library's builder under the level's name, so the
// run's chain of scenes goes end to end.
void buildStandInLevel(eng::World& world);

}  // namespace content::scenes
