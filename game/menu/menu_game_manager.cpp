/*
 * Sets up the main menu as it starts, then keeps the crystal label in step with GameStats.
 */
#include "game/menu/menu_game_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void MenuGameManager::onStart() {
    world().clock().timeScale = 1;
    update();
    if (!InitialSelectLanguage) {
        eng::log::warn("MenuGameManager: no first-start language panel");
        return;
    }
    // Without GameStats the language counts as not chosen, so the panel shows.
    const bool chosen = GameStats::stats && GameStats::stats->languageselected;
    InitialSelectLanguage->setActive(!chosen);
}

void MenuGameManager::update() {
    if (!GameStats::stats || !Crystalcounter) return;
    // Rewritten only when it changes: the label is asked for every frame.
    if (Crystalcounter->text.empty() || GameStats::stats->crystals != Crystals) {
        // The empty-label test forces the first write: with 0 crystals the count already equals
        // the initial Crystals, and the label would stay blank.
        Crystals = GameStats::stats->crystals;
        Crystalcounter->text = std::to_string(static_cast<long long>(Crystals));
    }
}

void MenuGameManager::closelanguageSelect() {
    if (InitialSelectLanguage) InitialSelectLanguage->setActive(false);
}

}  // namespace game
