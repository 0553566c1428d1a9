/*
 * Writes the credits headings once at start, taking one column for the whole page and joining
 * single words into the longer role lines.
 */
#include "game/localisation/language_manager_credits.hpp"

#include "engine/ui/text.hpp"
#include "game/core/show.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void LanguageManagerCredits::onStart() {
    const GameStats* stats = GameStats::stats.get();
    // Without stats the language counts as 0, which gives the English column.
    const size_t L = size_t(column(stats ? stats->LanguageSelect : 0));
    const std::string and_ = Language_and[L];
    // In English this gives "Programing and Design"; MemberTwoText reuses it after "Art,
    // Animation, ".
    const std::string programmingAndDesign = std::string(Language_Programing[L]) + " " + and_ + " " + Language_Design[L];
    setText(TeamText, Language_Team[L]);
    setText(MusicText, Language_Music[L]);
    setText(SFXText, Language_SFX[L]);
    setText(SpecialThanksText, Language_SpecialThanks[L]);
    setText(MemberOneText, programmingAndDesign);
    setText(MemberTwoText, std::string(Language_Art[L]) + ", " + Language_Animation[L] + ", " + programmingAndDesign);
    setText(MemberThreeText, Language_Production[L]);
    setText(AditionalEfectsText, std::string(Language_AditionalEffects[L]) + SoundEffectsSource);
}

}  // namespace game
