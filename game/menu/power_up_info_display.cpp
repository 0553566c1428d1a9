#include "game/menu/power_up_info_display.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/menu/power_menu.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void PowerUpInfoDisplay::onStart() {
    if (!languageManager) languageManager = world().findComponent<LanguageManager>();
    if (!languageManager) eng::log::warn("PowerUpInfoDisplay: no LanguageManager, the names stay as built");
}

void PowerUpInfoDisplay::DisplayPowerUp(int PowerUpID) {
    if (PowerUpID < 1 || PowerUpID > kRunItems) {
        eng::log::warn("PowerUpInfoDisplay: no run item " + std::to_string(PowerUpID));
        return;
    }
    CurrentPowerUp = PowerUpID;
    const std::string& picture = PowerUpsSprites[static_cast<size_t>(PowerUpID - 1)];
    if (PowerUpImage && !picture.empty()) PowerUpImage->sprite = picture;
    if (Cost && powerMenu) Cost->text = std::to_string(static_cast<long long>(powerMenu->itemPrice(PowerUpID)));
    const int language = GameStats::stats ? GameStats::stats->LanguageSelect : kEnglish;
    if (!languageManager || (language != kEnglish && language != kSpanish)) return;
    const LanguageManager& l = *languageManager;
    const bool en = language == kEnglish;
    const std::string* names[] = {
        en ? &l.English_CointX2TicketText : &l.Español_CointX2TicketText,
        en ? &l.English_PortalBoostText : &l.Español_PortalBoostText,
        en ? &l.English_FenixFeatherText : &l.Español_FenixFeatherText,
        en ? &l.English_ExtraHeartsText : &l.Español_ExtraHeartsText,
        en ? &l.English_ManaJarText : &l.Español_ManaJarText,
    };
    const std::string* descriptions[] = {
        en ? &l.English_CoinsX2Description : &l.Español_CoinsX2Description,
        en ? &l.English_PortalBoostDescription : &l.Español_PortalBoostDescription,
        en ? &l.English_FenixFeatherDescription : &l.Español_FenixFeatherDescription,
        en ? &l.English_ExtraHeartsDescription : &l.Español_ExtraHeartsDescription,
        en ? &l.English_ManaJarDescription : &l.Español_ManaJarDescription,
    };
    if (PowerUpName) PowerUpName->text = *names[PowerUpID - 1];
    if (PowerUpDescription) PowerUpDescription->text = *descriptions[PowerUpID - 1];
}

void PowerUpInfoDisplay::BuyPowerUp() {
    if (!powerMenu) {
        eng::log::warn("PowerUpInfoDisplay: no crystal store to buy from");
        return;
    }
    powerMenu->BuyItem(static_cast<float>(CurrentPowerUp));
}

}  // namespace game
