/*
 * Shows one achievement's picture and, where the language has them, its texts, all read from
 * arrays by the same index.
 */
#include "game/menu/achievement_description_menu.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void AchievementDescriptionMenu::SeeAchievmentInfo(int AchievmentID) {
    if (AchievmentID < 1 || AchievmentID > achievements::kCount) {
        eng::log::warn("AchievementDescriptionMenu: no achievement " + std::to_string(AchievmentID));
        return;
    }
    // Achievement 1 reads entry 0 and achievement 15 entry 14.
    const size_t i = static_cast<size_t>(AchievmentID - 1);
    // Set before the language is looked at, so the picture changes in any language.
    if (AchievementImage) AchievementImage->sprite = AchivmentImages[i];
    const int language = GameStats::stats ? GameStats::stats->LanguageSelect : 0;
    const Texts* names = language == 0 ? &AchivementNames : language == 1 ? &Español_AchivementNames : nullptr;
    const Texts* descriptions = language == 0 ? &AchivementDescriptions : language == 1 ? &Español_AchivementDescriptions : nullptr;
    // Both pointers are chosen by the same tests, so this check covers descriptions too.
    if (!names) return;
    if (AchievmentName) AchievmentName->text = (*names)[i];
    if (AchievmentDescription) AchievmentDescription->text = (*descriptions)[i];
}

}  // namespace game
