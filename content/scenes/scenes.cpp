/*
 * Enters each scene in the world's registry by index, name and builder function; the levels'
 * entries come from registerLevelScenes.
 */
#include "content/scenes/scenes.hpp"

#include "content/levels/level_table.hpp"
#include "content/scenes/credits.hpp"
#include "content/scenes/intro.hpp"
#include "content/scenes/main_menu.hpp"
#include "content/scenes/store.hpp"

namespace content::scenes {

void registerAll(eng::World& world, Services& services) {
    eng::Storage& storage = services.storage;
    auto& scenes = world.scenes();
    // buildIntro needs the storage as well, so a lambda carries it by reference; the storage must
    // outlive the registered scene.
    scenes.add(kIntroIndex, std::string(kIntro), [&storage](eng::World& w) { buildIntro(w, storage); });
    scenes.add(kMainMenuIndex, std::string(kMainMenu), buildMainMenu);
    registerLevelScenes(world);
    scenes.add(kStoreIndex, std::string(kStore), buildStore);
    scenes.add(kCreditsIndex, std::string(kCredits), buildCredits);
    scenes.add(kEngineDemoIndex, std::string(kEngineDemo), buildEngineDemo);
}

}  // namespace content::scenes
