#pragma once
// The credit pages' headings in the selected language. The French column holds placeholders, so
// French credits read the English headings; the column is kept as it is.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

#include <array>
#include <string>

namespace eng {
class Text;
}

namespace game {

class LanguageManagerCredits : public eng::Component {
public:
    using Row = std::array<const char*, 3>;  // English, Spanish, French

    eng::Ref<eng::Text> TeamText, MusicText, SFXText, SpecialThanksText;
    eng::Ref<eng::Text> MemberOneText, MemberTwoText, MemberThreeText, AditionalEfectsText;
    std::string SoundEffectsSource = "the Starhollow sound bench";  // who the extra effects came from

    static constexpr Row Language_Team{"Team", "Equipo", "Team"};
    static constexpr Row Language_Music{"Music", "Música", "Team"};
    static constexpr Row Language_SFX{"SFX", "SFX", "SFX"};
    static constexpr Row Language_SpecialThanks{"Special Thanks", "Agradecimientos", "SFX"};
    static constexpr Row Language_Design{"Design", "Diseño", "SFX"};
    static constexpr Row Language_Programing{"Programing", "Programación", "SFX"};
    static constexpr Row Language_Animation{"Animation", "Animación", "SFX"};
    static constexpr Row Language_Art{"Art", "Arte", "SFX"};
    static constexpr Row Language_Production{"Production", "Porducción", "SFX"};
    static constexpr Row Language_and{"and", "y", "SFX"};
    static constexpr Row Language_AditionalEffects{"Aditional Effects from ", "Efectos adicionales de ", "SFX"};

    // The column a language reads: its own for English and Spanish, English for French and anything else.
    static int column(int languageSelect) { return languageSelect == 1 ? 1 : 0; }

    void onStart() override;
};

}  // namespace game
