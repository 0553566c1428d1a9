#include "game/localisation/language_manager_credits.hpp"

#include "engine/ui/text.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {
void write(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void LanguageManagerCredits::onStart() {
    const GameStats* stats = GameStats::stats.get();
    const size_t L = size_t(column(stats ? stats->LanguageSelect : 0));
    const std::string and_ = Language_and[L];
    const std::string programmingAndDesign = std::string(Language_Programing[L]) + " " + and_ + " " + Language_Design[L];
    write(TeamText, Language_Team[L]);
    write(MusicText, Language_Music[L]);
    write(SFXText, Language_SFX[L]);
    write(SpecialThanksText, Language_SpecialThanks[L]);
    write(MemberOneText, programmingAndDesign);
    write(MemberTwoText, std::string(Language_Art[L]) + ", " + Language_Animation[L] + ", " + programmingAndDesign);
    write(MemberThreeText, Language_Production[L]);
    write(AditionalEfectsText, std::string(Language_AditionalEffects[L]) + SoundEffectsSource);
}

}  // namespace game
