/*
 * Writes the menu's fixed labels and two how-to-play pictures in one of three languages and keeps
 * the choice in GameStats. A constant table pairs each label with its three texts, and SetLanguage
 * applies it, both for the saved number at the start and for a new choice. A number that is no
 * language is turned away there before anything is saved. After the save come the labels, the
 * pictures and the drop-down, which is moved without notifying its listeners. ConfirmLanguage
 * works on the save alone and records English when no choice is marked as made.
 */
#include "game/localisation/language_manager.hpp"

#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

using M = LanguageManager;

// Rows name members, not objects: the table looks them up in the manager passed to apply. The
// language number is the index into the three texts, so their order must stay English, Spanish,
// French; two swapped texts would still compile and show the wrong language. A row without sizes
// gets zeros and leaves its label's size alone. Given sizes are proportions, with the English one
// as divisor: {34, 28, 34} on a label built at 40 gives 40 × 28 / 34 = 32.9, rounded to 33, in
// Spanish and 40 in the other two.
const LabelRow<M> kMenuRows[] = {
    // Start page and options
    {&M::InitialSelectLanguageTitle, {&M::English_SelectLanguage, &M::Español_SelectLanguage, &M::Frances_SelectLanguage}},
    {&M::ConfirmButton, {&M::English_Confirm, &M::Español_Confirm, &M::Frances_Confirm}},
    {&M::BackButton1, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::StartButton, {&M::English_Start, &M::Español_Start, &M::Frances_Start}},
    {&M::ContinueButton, {&M::English_Continue, &M::Español_Continue, &M::Frances_Continue}},
    {&M::NewRunButton, {&M::English_NewRun, &M::Español_NewRun, &M::Frances_NewRun}},
    {&M::StoreButton, {&M::English_Store, &M::Español_Store, &M::Frances_Store}},
    {&M::SkinsButtom, {&M::English_Skins, &M::Español_Skins, &M::Frances_Skins}, {34, 28, 34}},
    {&M::HowToPlayButton, {&M::English_HowToPlay, &M::Español_HowToPlay, &M::Frances_HowToPlay}},
    {&M::OptionsTitle, {&M::English_Options, &M::Español_Options, &M::Frances_Options}},
    {&M::MusicText, {&M::English_Music, &M::Español_Music, &M::Frances_Music}},
    {&M::SoundText, {&M::English_Sound, &M::Español_Sound, &M::Frances_Sound}},
    {&M::NotificationsText, {&M::English_Notifications, &M::Español_Notifications, &M::Frances_Notifications}},
    {&M::LanguageText, {&M::English_Language, &M::Español_Language, &M::Frances_Language}},
    // Crystal store
    {&M::StoreTitle, {&M::English_Store, &M::Español_Store, &M::Frances_Store}},
    {&M::PowerUpsTitle, {&M::English_PowerUps, &M::Español_PowerUps, &M::Frances_PowerUps}},
    {&M::ManaJarText, {&M::English_ManaJarText, &M::Español_ManaJarText, &M::Frances_ManaJarText}},
    {&M::CoinX2text, {&M::English_CointX2TicketText, &M::Español_CointX2TicketText, &M::Frances_CointX2TicketText}},
    {&M::ExtraHeartsText, {&M::English_ExtraHeartsText, &M::Español_ExtraHeartsText, &M::Frances_ExtraHeartsText}},
    {&M::PoertalBoostText, {&M::English_PortalBoostText, &M::Español_PortalBoostText, &M::Frances_PortalBoostText}},
    {&M::FenixFeatherText, {&M::English_FenixFeatherText, &M::Español_FenixFeatherText, &M::Frances_FenixFeatherText}},
    {&M::RuneText, {&M::English_RuneForge, &M::Español_RuneForge, &M::Frances_RuneForge}},
    {&M::BackButtonStoreText, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::PowerUpDetailsBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::UpgradeDetailsBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::CarrotPowerText, {&M::English_CarrotMissile, &M::Español_CarrotMissile, &M::Frances_CarrotMissile}},
    {&M::EarShieldText, {&M::English_EarShield, &M::Español_EarShield, &M::Frances_EarShield}},
    {&M::RadishMissleText, {&M::English_RadishMissile, &M::Español_RadishMissile, &M::Frances_RadishMissile}},
    {&M::KickReflectText, {&M::English_KickReflect, &M::Español_KickReflect, &M::Frances_KickReflect}},
    {&M::MagicLaserText, {&M::English_MagicLaser, &M::Español_MagicLaser, &M::Frances_MagicLaser}},
    // Crystal reward page
    {&M::GetCrystalText, {&M::English_GetCrystals, &M::Español_GetCrystals, &M::Frances_GetCrystals}, {16, 11, 16}},
    {&M::WatchAdText, {&M::English_WatchAdQuestion, &M::Español_WatchAdQuestion, &M::Frances_WatchAdQuestion}},
    {&M::rewardCrystalText, {&M::English_Crystals, &M::Español_Crystals, &M::Frances_Crystals}},
    {&M::WatchAdCrystaltext, {&M::English_Crystals, &M::Español_Crystals, &M::Frances_Crystals}},
    {&M::WatchButtonText, {&M::English_Watch, &M::Español_Watch, &M::Frances_Watch}},
    {&M::CongratulationsText, {&M::English_Congratulations, &M::Español_Congratulations, &M::Frances_Congratulations}},
    {&M::CollectText, {&M::English_Collect, &M::Español_Collect, &M::Frances_Collect}},
    {&M::WhatchAdBackButtonText, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    // Upgrade details
    {&M::DamageText1, {&M::English_Damage, &M::Español_Damage, &M::Frances_Damage}},
    {&M::DamageText2, {&M::English_Damage, &M::Español_Damage, &M::Frances_Damage}},
    {&M::DamageText3, {&M::English_Damage, &M::Español_Damage, &M::Frances_Damage}},
    {&M::DamageText4, {&M::English_Damage, &M::Español_Damage, &M::Frances_Damage}},
    {&M::level1Text, {&M::English_Level1, &M::Español_Level1, &M::Frances_Level1}},
    {&M::level2Text, {&M::English_Level2, &M::Español_Level2, &M::Frances_Level2}},
    {&M::level3Text, {&M::English_Level3, &M::Español_Level3, &M::Frances_Level3}},
    {&M::level4Text, {&M::English_Level4, &M::Español_Level4, &M::Frances_Level4}},
    {&M::UpgradePowerText, {&M::English_Upgrade, &M::Español_Upgrade, &M::Frances_Upgrade}},
    {&M::UpgradePowerCrystalText, {&M::English_Crystals, &M::Español_Crystals, &M::Frances_Crystals}},
    {&M::UpgradePowerMaxLevelText, {&M::English_MaxLevel, &M::Español_MaxLevel, &M::Frances_MaxLevel}},
    // Starting levels
    {&M::DungeonStartText, {&M::English_DungeonStart, &M::Español_DungeonStart, &M::Frances_DungeonStart}},
    {&M::DungeonStartDescriptionText, {&M::English_DungeonStartDescription, &M::Español_DungeonStartDescription, &M::Frances_DungeonStartDescription}},
    {&M::DungeonStartCoins, {&M::English_DungeonStartCoins, &M::Español_DungeonStartCoins, &M::Frances_DungeonStartCoins}},
    {&M::DungeonStartCostText, {&M::English_Cost, &M::Español_Cost, &M::Frances_Cost}},
    {&M::DungeonStartCrystals, {&M::English_DungeonStartCrystals, &M::Español_DungeonStartCrystals, &M::Frances_DungeonStartCrystals}},
    {&M::DungeonStartBuyButton, {&M::English_Buy, &M::Español_Buy, &M::Frances_Buy}},
    {&M::DungeonStartBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::IceCaveStartText, {&M::English_IceCaveStart, &M::Español_IceCaveStart, &M::Frances_IceCaveStart}},
    {&M::IceCaveStartDescriptionText, {&M::English_IceCaveStartDescription, &M::Español_IceCaveStartDescription, &M::Frances_IceCaveStartDescription}},
    {&M::IceCaveStartCoins, {&M::English_IceCaveStartCoins, &M::Español_IceCaveStartCoins, &M::Frances_IceCaveStartCoins}},
    {&M::IceCaveStartCostText, {&M::English_Cost, &M::Español_Cost, &M::Frances_Cost}},
    {&M::IceCaveStartCrystals, {&M::English_IceCaveStartCrystals, &M::Español_IceCaveStartCrystals, &M::Frances_IceCaveStartCrystals}},
    {&M::IceCaveStartBuyButton, {&M::English_Buy, &M::Español_Buy, &M::Frances_Buy}},
    {&M::IceCaveStartBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::JungleStartText, {&M::English_JungleStart, &M::Español_JungleStart, &M::Frances_JungleStart}},
    {&M::JungleStartDescriptionText, {&M::English_JungleStartDescription, &M::Español_JungleStartDescription, &M::Frances_JungleStartDescription}},
    {&M::JungleStartCoins, {&M::English_JungleStartCoins, &M::Español_JungleStartCoins, &M::Frances_JungleStartCoins}},
    {&M::JungleStartCostText, {&M::English_Cost, &M::Español_Cost, &M::Frances_Cost}},
    {&M::JungleStartCrystals, {&M::English_JungleStartCrystals, &M::Español_JungleStartCrystals, &M::Frances_JungleStartCrystals}},
    {&M::JungleStartBuyButton, {&M::English_Buy, &M::Español_Buy, &M::Frances_Buy}},
    {&M::JungleStartBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::PortalRoomStartText, {&M::English_PortalRoomStart, &M::Español_PortalRoomStart, &M::Frances_PortalRoomStart}},
    {&M::PortalRoomStartDescriptionText, {&M::English_PortalRoomStartDescription, &M::Español_PortalRoomStartDescription, &M::Frances_PortalRoomStartDescription}},
    {&M::PortalRoomStartCoins, {&M::English_PortalRoomStartCoins, &M::Español_PortalRoomStartCoins, &M::Frances_PortalRoomStartCoins}},
    {&M::PortalRoomStartCostText, {&M::English_Cost, &M::Español_Cost, &M::Frances_Cost}},
    {&M::PortalRoomStartCrystals, {&M::English_PortalRoomStartCrystals, &M::Español_PortalRoomStartCrystals, &M::Frances_PortalRoomStartCrystals}},
    {&M::PortalRoomStartBuyButton, {&M::English_Buy, &M::Español_Buy, &M::Frances_Buy}},
    {&M::PortalRoomStartBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    // Replacing a bought starting level
    {&M::RewriteLevelQuestion, {&M::English_RewriteLevelQuestion, &M::Español_RewriteLevelQuestion, &M::Frances_RewriteLevelQuestion}},
    {&M::RewriteLevelDescription, {&M::English_RewriteLevelDescription, &M::Español_RewriteLevelDescription, &M::Frances_RewriteLevelDescription}},
    {&M::RewriteLevelBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::RewriteLevelButton, {&M::English_Buy, &M::Español_Buy, &M::Frances_Buy}},
    // Rune forge
    {&M::toStoreFromRunesButton, {&M::English_Store, &M::Español_Store, &M::Frances_Store}},
    {&M::RuneforgeTitle, {&M::English_RuneForge, &M::Español_RuneForge, &M::Frances_RuneForge}},
    {&M::EquipedRunes, {&M::English_EquipedRunes, &M::Español_EquipedRunes, &M::Frances_EquipedRunes}},
    {&M::RuneSlot1Unequip, {&M::English_Unequip, &M::Español_Unequip, &M::Frances_Unequip}},
    {&M::RuneSlot2Unequip, {&M::English_Unequip, &M::Español_Unequip, &M::Frances_Unequip}},
    {&M::RuneSlot1Select, {&M::English_Select, &M::Español_Select, &M::Frances_Select}},
    {&M::RuneSlot2Select, {&M::English_Select, &M::Español_Select, &M::Frances_Select}},
    {&M::RuneforgeBackButtonText, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::RuneChooserBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::RuneName1, {&M::English_RuneName1, &M::Español_RuneName1, &M::Frances_RuneName1}},
    {&M::RuneName2, {&M::English_RuneName2, &M::Español_RuneName2, &M::Frances_RuneName2}},
    {&M::RuneName3, {&M::English_RuneName3, &M::Español_RuneName3, &M::Frances_RuneName3}},
    {&M::RuneName4, {&M::English_RuneName4, &M::Español_RuneName4, &M::Frances_RuneName4}},
    {&M::RuneName5, {&M::English_RuneName5, &M::Español_RuneName5, &M::Frances_RuneName5}},
    {&M::RuneName6, {&M::English_RuneName6, &M::Español_RuneName6, &M::Frances_RuneName6}},
    {&M::RuneName7, {&M::English_RuneName7, &M::Español_RuneName7, &M::Frances_RuneName7}},
    {&M::RuneName8, {&M::English_RuneName8, &M::Español_RuneName8, &M::Frances_RuneName8}},
    {&M::RuneName9, {&M::English_RuneName9, &M::Español_RuneName9, &M::Frances_RuneName9}},
    {&M::RuneName10, {&M::English_RuneName10, &M::Español_RuneName10, &M::Frances_RuneName10}},
    {&M::RuneDescription1, {&M::English_RuneDescription1, &M::Español_RuneDescription1, &M::Frances_RuneDescription1}},
    {&M::RuneDescription2, {&M::English_RuneDescription2, &M::Español_RuneDescription2, &M::Frances_RuneDescription2}},
    {&M::RuneDescription3, {&M::English_RuneDescription3, &M::Español_RuneDescription3, &M::Frances_RuneDescription3}},
    {&M::RuneDescription4, {&M::English_RuneDescription4, &M::Español_RuneDescription4, &M::Frances_RuneDescription4}},
    {&M::RuneDescription5, {&M::English_RuneDescription5, &M::Español_RuneDescription5, &M::Frances_RuneDescription5}},
    {&M::RuneDescription6, {&M::English_RuneDescription6, &M::Español_RuneDescription6, &M::Frances_RuneDescription6}},
    {&M::RuneDescription7, {&M::English_RuneDescription7, &M::Español_RuneDescription7, &M::Frances_RuneDescription7}},
    {&M::RuneDescription8, {&M::English_RuneDescription8, &M::Español_RuneDescription8, &M::Frances_RuneDescription8}},
    {&M::RuneDescription9, {&M::English_RuneDescription9, &M::Español_RuneDescription9, &M::Frances_RuneDescription9}},
    {&M::RuneDescription10, {&M::English_RuneDescription10, &M::Español_RuneDescription10, &M::Frances_RuneDescription10}},
    {&M::RuneStoreDescription, {&M::English_RuneStoreDescription, &M::Español_RuneStoreDescription, &M::Frances_RuneStoreDescription}},
    {&M::RuneStoreDescription2, {&M::English_RuneStoreDescription2, &M::Español_RuneStoreDescription2, &M::Frances_RuneStoreDescription2}},
    // Skin store
    {&M::SkinTitle, {&M::English_Skins, &M::Español_Skins, &M::Frances_Skins}},
    {&M::BackButtonSkinMenu, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::buySkinButton, {&M::English_Buy, &M::Español_Buy, &M::Frances_Buy}},
    {&M::selectButton1Text, {&M::English_Select, &M::Español_Select, &M::Frances_Select}, {14, 8, 14}},
    {&M::selectButton2Text, {&M::English_Select, &M::Español_Select, &M::Frances_Select}, {14, 8, 14}},
    {&M::DefaultSkinText, {&M::English_DefaultSkin, &M::Español_DefaultSkin, &M::Frances_DefaultSkin}},
    {&M::DragonFireSkinText, {&M::English_DragonFireSkin, &M::Español_DragonFireSkin, &M::Frances_DragonFireSkin}},
    {&M::BoneSkinText, {&M::English_BoneSkin, &M::Español_BoneSkin, &M::Frances_BoneSkin}},
    {&M::IceGolemSkinText, {&M::English_IceGolemSkin, &M::Español_IceGolemSkin, &M::Frances_IceGolemSkin}},
    {&M::PlantSkinText, {&M::English_PlantSkin, &M::Español_PlantSkin, &M::Frances_PlantSkin}},
    {&M::ClockWorkSkinText, {&M::English_ClockWorkSkin, &M::Español_ClockWorkSkin, &M::Frances_ClockWorkSkin}},
    {&M::ShadowWizardSkinText, {&M::English_ShadowWizardSkin, &M::Español_ShadowWizardSkin, &M::Frances_ShadowWizardSkin}},
    {&M::TophatSkinText, {&M::English_TophatSkin, &M::Español_TophatSkin, &M::Frances_TophatSkin}},
    {&M::AngelSkinText, {&M::English_AngelSkin, &M::Español_AngelSkin, &M::Frances_AngelSkin}},
    {&M::ImpSkinText, {&M::English_ImpSkin, &M::Español_ImpSkin, &M::Frances_ImpSkin}},
    {&M::SnowmanSkinText, {&M::English_SnowmanSkin, &M::Español_SnowmanSkin, &M::Frances_SnowmanSkin}},
    {&M::WizardSkinText, {&M::English_WizardSkin, &M::Español_WizardSkin, &M::Frances_WizardSkin}},
    {&M::AstralTravelerSkinText, {&M::English_AstralTravelerSkin, &M::Español_AstralTravelerSkin, &M::Frances_AstralTravelerSkin}},
    {&M::SlimeSkinText, {&M::English_SlimeSkin, &M::Español_SlimeSkin, &M::Frances_SlimeSkin}},
    {&M::AlienSkinText, {&M::English_AlienSkin, &M::Español_AlienSkin, &M::Frances_AlienSkin}},
    {&M::AssasinBlackSkinText, {&M::English_AssasinBlackSkin, &M::Español_AssasinBlackSkin, &M::Frances_AssasinBlackSkin}},
    {&M::AssasinWhiteSkinText, {&M::English_AssasinWhiteSkin, &M::Español_AssasinWhiteSkin, &M::Frances_AssasinWhiteSkin}},
    {&M::FoxSkinText, {&M::English_FoxSkin, &M::Español_FoxSkin, &M::Frances_FoxSkin}},
    {&M::IceCreamSkinText, {&M::English_IceCreamSkin, &M::Español_IceCreamSkin, &M::Frances_IceCreamSkin}},
    {&M::MechSkinText, {&M::English_MechSkin, &M::Español_MechSkin, &M::Frances_MechSkin}},
    // Achievements and how to play
    {&M::AchievmentTitle, {&M::English_Achievements, &M::Español_Achievements, &M::Frances_Achievements}},
    {&M::AchivementBackButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    {&M::HowToPlayTitle, {&M::English_HowToPlayTitle, &M::Español_HowToPlayTitle, &M::Frances_HowToPlayTitle}},
    {&M::PowersHowToPlayButton, {&M::English_Powers, &M::Español_Powers, &M::Frances_Powers}},
    {&M::MovmentHowToPlayButton, {&M::English_Movement, &M::Español_Movement, &M::Frances_Movement}},
    {&M::BackHowToPlayButton, {&M::English_Back, &M::Español_Back, &M::Frances_Back}},
    // Notices
    {&M::NotEnoughCrystalsText, {&M::English_NotEnoughCrystals, &M::Español_NotEnoughCrystals, &M::Frances_NotEnoughCrystals}},
};

}  // namespace

// The table keeps a span over kMenuRows, not a copy, so the rows must outlive it; an array with
// static storage does. The sizes as built are kept in the table, taken when a sized row is first
// written, and later changes scale from them and not from the size shown. A label built at 28 with
// {14, 8, 14} goes to 16 in Spanish, back to 28 in English and to 16 again, without shrinking
// further.
LanguageManager::LanguageManager() : table_(kMenuRows) {}

// The start takes the same road as a new choice, so labels, pictures and drop-down agree from the
// beginning and there is no second loading path to keep in step. A valid saved number is therefore
// also written back to the save. GameStats must exist by the time this runs, or the menu stays as
// built.
void LanguageManager::onStart() {
    const std::optional<int> saved = savedLanguage("LanguageManager");
    // An empty result means there is no GameStats, which is not the same as a saved 0, English.
    // The test must stay on the optional: a test of the number would take English for a missing
    // save. The warning has already been logged by savedLanguage.
    if (!saved) return;
    const int language = *saved;
    // The number goes in unchecked, since SetLanguage refuses a wrong one. With a saved 1 it
    // writes everything and sets the drop-down to 1 itself, so the line after has nothing to do.
    // With a saved 7 it logs and returns: no label changes, GameStats keeps the 7, and only the
    // drop-down is left to be set to 0.
    SetLanguage(language);
    // A save with a number that is no language shows the menu as built, in English.
    if (LanguageDropdown && !isGameLanguage(language)) LanguageDropdown->setValueWithoutNotify(kEnglish);
}

// Applies a language and keeps it. There is no early exit for the language already shown: a
// repeated call rewrites the labels and the save again. What is shown does not depend on the save,
// so without GameStats the menu still changes, for this visit only.
void LanguageManager::SetLanguage(int Language) {
    // This check must stay ahead of everything else. Further down the number is stored in the save
    // and used by showPictures as an index into arrays of three, so a 3 let through would be kept
    // for the next start and read past their end.
    if (!isGameLanguage(Language)) {
        // Called for its log line alone, so the wording of the refusal, with the number and the
        // valid ones, lives in one place.
        table_.apply(*this, Language, "LanguageManager");  // writes nothing; says so
        return;
    }
    if (GameStats* stats = GameStats::stats.get()) {
        // LanguageSelect is also what LanguageLabels compares each frame. Labels registered there
        // turn to the new language at their next update, without a call from here.
        stats->LanguageSelect = Language;
        // Marks the choice as made, which makes a later ConfirmLanguage leave it alone. Both
        // fields are set before SaveStats, so one save holds the number and its mark together.
        stats->languageselected = true;
        stats->SaveStats();
    } else {
        // Labels that read GameStats themselves do not follow in this case: LanguageLabels falls
        // back to English when there is none.
        eng::log::warn("LanguageManager.SetLanguage: no GameStats, the choice is not kept");
    }
    // The number has passed the check, so the result needs no test. Rows whose label is not linked
    // are skipped without a log line, so a menu that lacks some of the pages is no error.
    table_.apply(*this, Language, "LanguageManager");
    // The pictures are set apart from the table because its rows can only link Text labels, while
    // these are images. The call relies on the check at the top for its index.
    showPictures(Language);
    // The first-start buttons choose too: the options show the same choice.
    if (LanguageDropdown) LanguageDropdown->setValueWithoutNotify(Language);
}

// Closes the choice of language. If one is already marked as made, nothing happens; if not,
// English is recorded and saved. So choosing French and then confirming keeps the 2, while
// confirming with no mark set stores 0. Labels, pictures and drop-down are not touched here.
void LanguageManager::ConfirmLanguage() {
    GameStats* stats = GameStats::stats.get();
    // Unlike SetLanguage, which can still change what is shown, this method has nothing to do
    // without GameStats, so it logs and ends.
    if (!stats) {
        eng::log::warn("LanguageManager.ConfirmLanguage: no GameStats, the choice is not kept");
        return;
    }
    // Must come before the writes below: without it, confirming after a choice of French would
    // replace the 2 with 0 and save that.
    if (stats->languageselected) return;
    stats->languageselected = true;
    // Written straight into GameStats and not through SetLanguage, so the table is not applied.
    // Any earlier number is overwritten, since without the mark it does not count as a choice.
    // With the mark set in the same save, a second confirmation returns early.
    stats->LanguageSelect = kEnglish;
    stats->SaveStats();
}

// Gives the two how-to-play images the pictures of one language. The number indexes both arrays
// unchecked, so it must be 0, 1 or 2; SetLanguage makes sure of that by returning early on any
// other.
void LanguageManager::showPictures(int language) {
    // Pointers to the manager's own strings, in the order of the language numbers, so that only
    // the chosen name is copied into the image. A further language needs an entry here and in the
    // array below, as well as a text in each table row.
    const std::string* movement[] = {&English_HowToPlayMovmentSprite, &Español_HowToPlayMovmentSprite,
                                     &Frances_HowToPlayMovmentSprite};
    const std::string* powers[] = {&English_HowToPlayPowersSpirte, &Español_HowToPlayPowersSpirte,
                                   &Frances_HowToPlayPowersSpirte};
    // An image that is not linked is skipped. An empty name leaves the sprite as it stands, so the
    // image keeps the picture it had before the call instead of losing it.
    if (HowToPlayDisplayMovementImage && !movement[language]->empty())
        HowToPlayDisplayMovementImage->sprite = *movement[language];
    // Decided apart from the movement picture: when a language names only one of the two, that one
    // changes and the other stays.
    if (HowToPlayDisplayPowersImage && !powers[language]->empty()) HowToPlayDisplayPowersImage->sprite = *powers[language];
}

}  // namespace game
