/*
 * Fills the store's fixed labels from a table in which a row pairs one label member with its
 * English, Spanish and French text members. onStart asks for the saved language and passes it to
 * SetLanguage, which applies the rows to this component. The texts have to be in place before
 * onStart, because the labels are written there from what the members hold. levelName stands apart
 * from the table: it looks up a name on request and writes no label.
 */
#include "game/localisation/language_manager_store.hpp"

namespace game {

namespace {

using S = LanguageManagerStore;

// The rows hold pointers to members, not texts, so the words are looked up in the component the
// table is applied to. The order inside the inner braces is the language number: 0 English, 1
// Spanish, 2 French. Several labels share one set of words, for example both mana buttons, so
// editing such a text changes more than one label.
const LabelRow<S> kStoreRows[] = {
    {&S::PlusHealthButton, {&S::English_PlusHealth, &S::Español_PlusHealth, &S::Frances_PlusHealth}},
    {&S::PlusLightManaButton, {&S::English_PlusMana, &S::Español_PlusMana, &S::Frances_PlusMana}},
    {&S::PlusDarkManaButton, {&S::English_PlusMana, &S::Español_PlusMana, &S::Frances_PlusMana}},
    {&S::PowerTabButton, {&S::English_Powers, &S::Español_Powers, &S::Frances_Powers}},
    {&S::UpgradeTabButton, {&S::English_Upgrades, &S::Español_Upgrades, &S::Frances_Upgrades}},
    {&S::RewardbuttonGetText, {&S::English_Get, &S::Español_Get, &S::Frances_Get}},
    {&S::ContinueButton, {&S::English_Continue, &S::Español_Continue, &S::Frances_Continue}},
    {&S::CurrentHealthDisplayText, {&S::English_CurrentHealth, &S::Español_CurrentHealth, &S::Frances_CurrentHealth}},
    {&S::CurrentManaDisplayText, {&S::English_Mana, &S::Español_Mana, &S::Frances_Mana}},
    {&S::SettingsTitle, {&S::English_Settings, &S::Español_Settings, &S::Frances_Settings}},
    {&S::MusicSubtitle, {&S::English_Music, &S::Español_Music, &S::Frances_Music}},
    {&S::soundSubtitle, {&S::English_Sound, &S::Español_Sound, &S::Frances_Sound}},
    {&S::CloseButton, {&S::English_Close, &S::Español_Close, &S::Frances_Close}},
    {&S::MainMenuButton, {&S::English_MainMenu, &S::Español_MainMenu, &S::Frances_MainMenu}},
    {&S::DamagePowerDisplay, {&S::English_Damage, &S::Español_Damage, &S::Frances_Damage}},
    {&S::DamageTextStats, {&S::English_Damage, &S::Español_Damage, &S::Frances_Damage}},
    {&S::ManaPowerDisplay, {&S::English_ManaCost, &S::Español_ManaCost, &S::Frances_ManaCost}},
    {&S::BuyPowerDisplay, {&S::English_Buy, &S::Español_Buy, &S::Frances_Buy}},
    {&S::BackPowerDisplay, {&S::English_Back, &S::Español_Back, &S::Frances_Back}},
    {&S::WatchAdText, {&S::English_WatchAdToGet, &S::Español_WatchAdToGet, &S::Frances_WatchAdToGet}},
    {&S::WatchAdCoinsText, {&S::English_Coins, &S::Español_Coins, &S::Frances_Coins}},
    {&S::RewardCoinText, {&S::English_Coins, &S::Español_Coins, &S::Frances_Coins}},
    {&S::WatchAdBackButton, {&S::English_Back, &S::Español_Back, &S::Frances_Back}, {60, 50, 50}},
    {&S::WatchAdWatchButton, {&S::English_Watch, &S::Español_Watch, &S::Frances_Watch}},
    {&S::CongratulationsText, {&S::English_Congratulations, &S::Español_Congratulations, &S::Frances_Congratulations}},
    {&S::CollectButton, {&S::English_Collect, &S::Español_Collect, &S::Frances_Collect}},
    {&S::GobacktoMainMenuquestionText, {&S::English_GoBackQuestion, &S::Español_GoBackQuestion, &S::Frances_GoBackQuestion}},
    {&S::gobacktomainmenubutton, {&S::English_Yes, &S::Español_Yes, &S::Frances_Yes}},
    {&S::StayinStoreButton, {&S::English_No, &S::Español_No, &S::Frances_No}},
    {&S::NotEnoughtCoins, {&S::English_NotEnoughCoins, &S::Español_NotEnoughCoins, &S::Frances_NotEnoughCoins}},
    {&S::RarityText, {&S::English_Rarity, &S::Español_Rarity, &S::Frances_Rarity}},
    {&S::LightOffersTitle, {&S::English_Light, &S::Español_Light, &S::Frances_Light}},
    {&S::DarkOffersTitle, {&S::English_Dark, &S::Español_Dark, &S::Frances_Dark}},
    {&S::LightPowerStatsTitle, {&S::English_Light, &S::Español_Light, &S::Frances_Light}},
    {&S::DarkPowerStatsTitle, {&S::English_Dark, &S::Español_Dark, &S::Frances_Dark}},
    {&S::ManaTextStats, {&S::English_ManaCost, &S::Español_ManaCost, &S::Frances_ManaCost}},
    {&S::RarityTextStats, {&S::English_Rarity, &S::Español_Rarity, &S::Frances_Rarity}},
    {&S::PowerDetailsHint, {&S::English_DetailsHint, &S::Español_DetailsHint, &S::Frances_DetailsHint}},
    {&S::PowerDetailsHintStats, {&S::English_DetailsHint, &S::Español_DetailsHint, &S::Frances_DetailsHint}},
    {&S::BossRewardTitle, {&S::English_BossReward, &S::Español_BossReward, &S::Frances_BossReward}},
    {&S::BossRewardCollectButton, {&S::English_Collect, &S::Español_Collect, &S::Frances_Collect}},
};

}  // namespace

LanguageManagerStore::LanguageManagerStore() : table_(kStoreRows) {}

void LanguageManagerStore::onStart() {
    // An empty result skips SetLanguage, so the labels then keep the text they had. Language 0 is
    // a real value here, since the test is on the optional and not on the number.
    if (std::optional<int> language = savedLanguage("LanguageManagerStore")) SetLanguage(*language);
}

// The component passes itself because the rows name members without saying whose they are.
void LanguageManagerStore::SetLanguage(int Language) { table_.apply(*this, Language, "LanguageManagerStore"); }

const std::string* LanguageManagerStore::levelName(int level, int language) const {
    // Rows follow the language number and columns the level number. The array is rebuilt on each
    // call, but its entries point at the component's own strings, so a returned pointer stays good
    // after the call for as long as the component lives.
    const std::string* table[3][5] = {
        {&English_Library, &English_Dungeon, &English_IceRoom, &English_Jungle, &English_PortalRoom},
        {&Español_Library, &Español_Dungeon, &Español_IceRoom, &Español_Jungle, &Español_PortalRoom},
        {&Frances_Library, &Frances_Dungeon, &Frances_IceRoom, &Frances_Jungle, &Frances_PortalRoom}};
    // Both numbers are checked before they index the array.
    if (level < 1 || level > 5 || !isGameLanguage(language)) return nullptr;
    // Levels count from 1 and columns from 0: level 3 in language 1 reads table[1][2], which is
    // Español_IceRoom.
    return table[language][level - 1];
}

}  // namespace game
