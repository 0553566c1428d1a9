#pragma once
// The level scenes' fixed labels (the pause menu, the death screen, the stage banner) in the language of the save,
// written when the level starts. A language chosen in the main menu is taken by the next level.

#include "engine/core/component.hpp"
#include "game/localisation/label_table.hpp"

#include <string>

namespace game {

class LanguageManagerGame : public eng::Component {
public:
    eng::Ref<eng::Text> SettingsTitle;
    eng::Ref<eng::Text> ResumeButton;
    eng::Ref<eng::Text> MainMenúButton;
    eng::Ref<eng::Text> MusicSubtitle;
    eng::Ref<eng::Text> SoundSubtitle;
    eng::Ref<eng::Text> YouAreDeadtitle;
    eng::Ref<eng::Text> DeadMainMenuButton;
    eng::Ref<eng::Text> loadingAdText;
    eng::Ref<eng::Text> StageBanner;

    // The words, authored by the level scene (content/common/level_language.cpp).
    std::string English_Settings;
    std::string Español_Settings;
    std::string Frances_Settings;
    std::string English_Resume;
    std::string Español_Resume;
    std::string Frances_Resume;
    std::string English_MainMenu;
    std::string Español_MainMenu;
    std::string Frances_MainMenu;
    std::string English_Music;
    std::string Español_Music;
    std::string Frances_Music;
    std::string English_Sound;
    std::string Español_Sound;
    std::string Frances_Sound;
    std::string English_YouAreDead;
    std::string Español_YouAreDead;
    std::string Frances_YouAreDead;
    std::string English_LoadingAd;
    std::string Español_LoadingAd;
    std::string Frances_LoadingAd;
    // The stage banner's line for this stage, written by the level as it is built.
    std::string English_StageBanner;
    std::string Español_StageBanner;
    std::string Frances_StageBanner;

    LanguageManagerGame();

    // Writes GameStats.LanguageSelect into the labels (nothing is saved).
    void onStart() override;
    // Language 0 English, 1 Spanish, 2 French; any other number leaves the labels as they are.
    void SetLanguage(int Language);

private:
    LabelTable<LanguageManagerGame> table_;
};

}  // namespace game
