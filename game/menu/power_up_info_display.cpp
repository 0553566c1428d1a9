/*
 * Shows the run item whose button was tapped and buys the one last shown. CurrentPowerUp links the
 * two steps: DisplayPowerUp sets it and BuyPowerUp hands it to the store. Prices come from the
 * store and texts from the LanguageManager, so without one of these only its part of the page
 * stays unchanged.
 */
#include "game/menu/power_up_info_display.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/menu/power_menu.hpp"
#include "game/state/game_stats.hpp"

#include <array>

namespace game {

void PowerUpInfoDisplay::onStart() {
    if (!languageManager) languageManager = world().findComponent<LanguageManager>();
    if (!languageManager) eng::log::warn("PowerUpInfoDisplay: no LanguageManager, the names stay as built");
}

void PowerUpInfoDisplay::DisplayPowerUp(int PowerUpID) {
    // Ids start at 1 and the arrays at 0. The text tables below have five rows, so kRunItems must
    // not grow beyond them without new rows.
    if (PowerUpID < 1 || PowerUpID > kRunItems) {
        eng::log::warn("PowerUpInfoDisplay: no run item " + std::to_string(PowerUpID));
        return;
    }
    CurrentPowerUp = PowerUpID;
    const std::string& picture = PowerUpsSprites[static_cast<size_t>(PowerUpID - 1)];
    if (PowerUpImage && !picture.empty()) PowerUpImage->sprite = picture;
    if (Cost && powerMenu) Cost->text = std::to_string(static_cast<long long>(powerMenu->itemPrice(PowerUpID)));
    // Without stats the texts fall back to English.
    const int language = GameStats::stats ? GameStats::stats->LanguageSelect : kEnglish;
    // The table holds the French too: a French player reads the item's own text, not the last one shown.
    if (!languageManager || !isGameLanguage(language)) return;
    const LanguageManager& l = *languageManager;
    using Row = std::array<const std::string*, kLanguageCount>;
    // Rows follow the item ids and columns the language numbers, so the order of both matters.
    // Item 3 in Spanish reads names[2][1], the Español_FenixFeatherText. The rows hold pointers,
    // which spares copying every string to show one.
    const Row names[] = {
        {&l.English_CointX2TicketText, &l.Español_CointX2TicketText, &l.Frances_CointX2TicketText},
        {&l.English_PortalBoostText, &l.Español_PortalBoostText, &l.Frances_PortalBoostText},
        {&l.English_FenixFeatherText, &l.Español_FenixFeatherText, &l.Frances_FenixFeatherText},
        {&l.English_ExtraHeartsText, &l.Español_ExtraHeartsText, &l.Frances_ExtraHeartsText},
        {&l.English_ManaJarText, &l.Español_ManaJarText, &l.Frances_ManaJarText},
    };
    const Row descriptions[] = {
        {&l.English_CoinsX2Description, &l.Español_CoinsX2Description, &l.Frances_CoinsX2Description},
        {&l.English_PortalBoostDescription, &l.Español_PortalBoostDescription, &l.Frances_PortalBoostDescription},
        {&l.English_FenixFeatherDescription, &l.Español_FenixFeatherDescription, &l.Frances_FenixFeatherDescription},
        {&l.English_ExtraHeartsDescription, &l.Español_ExtraHeartsDescription, &l.Frances_ExtraHeartsDescription},
        {&l.English_ManaJarDescription, &l.Español_ManaJarDescription, &l.Frances_ManaJarDescription},
    };
    if (PowerUpName) PowerUpName->text = *names[PowerUpID - 1][static_cast<size_t>(language)];
    if (PowerUpDescription) PowerUpDescription->text = *descriptions[PowerUpID - 1][static_cast<size_t>(language)];
}

void PowerUpInfoDisplay::BuyPowerUp() {
    if (!powerMenu) {
        eng::log::warn("PowerUpInfoDisplay: no crystal store to buy from");
        return;
    }
    // Before any selection this is item 1, the initial value of CurrentPowerUp.
    powerMenu->BuyItem(static_cast<float>(CurrentPowerUp));
}

}  // namespace game
