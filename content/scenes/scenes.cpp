#include "content/scenes/scenes.hpp"

#include "content/scenes/credits.hpp"
#include "content/scenes/intro.hpp"
#include "content/levels/library/library_level.hpp"
#include "content/scenes/main_menu.hpp"
#include "content/scenes/store.hpp"

namespace content::scenes {

void buildStandInLevel(eng::World& world) { buildLibraryLevel(world); }

void registerAll(eng::World& world, Services& services) {
    eng::Storage& storage = services.storage;
    auto& scenes = world.scenes();
    scenes.add(kIntroIndex, std::string(kIntro), [&storage](eng::World& w) { buildIntro(w, storage); });
    scenes.add(kMainMenuIndex, std::string(kMainMenu), buildMainMenu);
    scenes.add(kLibraryBuildIndex, std::string(kLibrarySceneName), buildLibraryLevel);
    for (int level = 2; level <= 6; ++level)
        scenes.add(kFirstLevelIndex + level - 1, std::string(kLevelScenes[level - 1]), buildStandInLevel);
    scenes.add(kStoreIndex, std::string(kStore), buildStore);
    scenes.add(kCreditsIndex, std::string(kCredits), buildCredits);
    scenes.add(kEngineDemoIndex, std::string(kEngineDemo), buildEngineDemo);
}

}  // namespace content::scenes
