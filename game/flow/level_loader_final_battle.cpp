/*
 * Finds the player's character at start and offers a scene change that waits, shows the end
 * animation and then starts the load.
 */
#include "game/flow/level_loader_final_battle.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/tags.hpp"
#include "game/flow/scene_loading.hpp"
#include "game/player/character.hpp"

namespace game {

void LevelLoaderFinalBattle::onStart() {
    if (eng::Object* player = world().findWithTag(tags::kPlayer)) cha = player->get<character>();
    if (!cha) eng::log::warn("LevelLoaderFinalBattle: no character tagged Player");
}

eng::Sequence LevelLoaderFinalBattle::loadAsyncGame(int SceneIndex) {
    eng::log::info("gameChangeInitiated");
    // With the default transitiontime the load starts after 2 + 1 = 3 real seconds, even if game
    // time is stopped.
    co_await eng::WaitRealSeconds{kWaitBeforeCurtain};
    if (EndLevelAnimation) EndLevelAnimation->setActive(true);
    co_await eng::WaitRealSeconds{transitiontime};
    startSequence(loadScene(world(), SceneIndex, loadingScreen, slider, true));
}

}  // namespace game
