#pragma once
// The level scenes' fixed labels (the pause menu and the death screen) in the language of the save,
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

    std::string English_Settings = "Settings";
    std::string Español_Settings = "Opciones";
    std::string Frances_Settings = "Opciones";
    std::string English_Resume = "Resume";
    std::string Español_Resume = "Resumir";
    std::string Frances_Resume = "Resumir";
    std::string English_MainMenu = "Main Menu";
    std::string Español_MainMenu = "Menú Principal";
    std::string Frances_MainMenu = "Menú Principal";
    std::string English_Music = "Music";
    std::string Español_Music = "Música";
    std::string Frances_Music = "Música";
    std::string English_Sound = "Sound";
    std::string Español_Sound = "Sonido";
    std::string Frances_Sound = "Sonido";
    std::string English_YouAreDead = "You are dead";
    std::string Español_YouAreDead = "Estás Muerto";
    std::string Frances_YouAreDead = "Estás Muerto";
    std::string English_LoadingAd = "Loading Ad ...";
    std::string Español_LoadingAd = "Cargando Ad ...";
    std::string Frances_LoadingAd = "Loading Ad ...";

    LanguageManagerGame();

    // Writes GameStats.LanguageSelect into the labels (nothing is saved).
    void onStart() override;
    // Language 0 English, 1 Spanish, 2 French; any other number leaves the labels as they are.
    void SetLanguage(int Language);

private:
    LabelTable<LanguageManagerGame> table_;
};

}  // namespace game
