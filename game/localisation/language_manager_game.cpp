/*
 * Ties the level's label members to their texts in three languages through one table, which
 * onStart applies once in the saved language.
 */
#include "game/localisation/language_manager_game.hpp"

namespace game {

namespace {

using G = LanguageManagerGame;

// The three texts stand in the order of the language numbers 0, 1 and 2, so swapping two would
// show the wrong language. Both main menu buttons share one set of words.
const LabelRow<G> kGameRows[] = {
    {&G::SettingsTitle, {&G::English_Settings, &G::Español_Settings, &G::Frances_Settings}},
    {&G::ResumeButton, {&G::English_Resume, &G::Español_Resume, &G::Frances_Resume}},
    {&G::MainMenúButton, {&G::English_MainMenu, &G::Español_MainMenu, &G::Frances_MainMenu}, {21, 18, 18}},
    {&G::MusicSubtitle, {&G::English_Music, &G::Español_Music, &G::Frances_Music}},
    {&G::SoundSubtitle, {&G::English_Sound, &G::Español_Sound, &G::Frances_Sound}},
    {&G::YouAreDeadtitle, {&G::English_YouAreDead, &G::Español_YouAreDead, &G::Frances_YouAreDead}},
    {&G::DeadMainMenuButton, {&G::English_MainMenu, &G::Español_MainMenu, &G::Frances_MainMenu}},
    {&G::loadingAdText, {&G::English_LoadingAd, &G::Español_LoadingAd, &G::Frances_LoadingAd}},
    {&G::StageBanner, {&G::English_StageBanner, &G::Español_StageBanner, &G::Frances_StageBanner}},
};

}  // namespace

LanguageManagerGame::LanguageManagerGame() : table_(kGameRows) {}

void LanguageManagerGame::onStart() {
    // When savedLanguage gives nothing, the labels keep the text they had.
    if (std::optional<int> language = savedLanguage("LanguageManagerGame")) SetLanguage(*language);
}

void LanguageManagerGame::SetLanguage(int Language) { table_.apply(*this, Language, "LanguageManagerGame"); }

}  // namespace game
