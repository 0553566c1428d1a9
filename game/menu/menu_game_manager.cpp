#include "game/menu/menu_game_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void MenuGameManager::onStart() {
    world().clock().timeScale = 1;
    if (!InitialSelectLanguage) {
        eng::log::warn("MenuGameManager: no first-start language panel");
        return;
    }
    const bool chosen = GameStats::stats && GameStats::stats->languageselected;
    InitialSelectLanguage->setActive(!chosen);
}

void MenuGameManager::closelanguageSelect() {
    if (InitialSelectLanguage) InitialSelectLanguage->setActive(false);
}

}  // namespace game
