/*
 * Declares the component that holds the store's labels beside their words in three languages. The
 * labels and words are plain public members, filled from outside, and the table member joins them
 * when a language is applied. The level names take another path: they belong to no label here and
 * are handed out by levelName. Words must be set before onStart runs, because changing a string
 * later does not change a label until SetLanguage is called again.
 */
#pragma once
// The store scene's fixed labels in the language of the save, written when the store starts, and the
// level names that the store's preview of the next stage reads. A language chosen in the main menu is
// taken by the next store. The texts are authored with the store's scene (content/store/store_texts).

#include "engine/core/component.hpp"
#include "game/localisation/label_table.hpp"

#include <string>

namespace game {

// A new label needs its reference, its three strings and a row in kStoreRows; without the row it
// is never written by SetLanguage.
class LanguageManagerStore : public eng::Component {
public:
    // From here to BossRewardCollectButton, each reference is the target of one row in kStoreRows.
    eng::Ref<eng::Text> PlusHealthButton;
    eng::Ref<eng::Text> PlusLightManaButton;
    eng::Ref<eng::Text> PlusDarkManaButton;
    eng::Ref<eng::Text> PowerTabButton;
    eng::Ref<eng::Text> UpgradeTabButton;
    eng::Ref<eng::Text> RewardbuttonGetText;
    eng::Ref<eng::Text> ContinueButton;
    eng::Ref<eng::Text> CurrentHealthDisplayText;
    eng::Ref<eng::Text> CurrentManaDisplayText;
    eng::Ref<eng::Text> SettingsTitle;
    eng::Ref<eng::Text> MusicSubtitle;
    eng::Ref<eng::Text> soundSubtitle;
    eng::Ref<eng::Text> CloseButton;
    eng::Ref<eng::Text> MainMenuButton;
    // The stats tab has its own damage label, DamageTextStats, and both take the same words.
    eng::Ref<eng::Text> DamagePowerDisplay;
    eng::Ref<eng::Text> DamageTextStats;
    eng::Ref<eng::Text> ManaPowerDisplay;
    eng::Ref<eng::Text> BuyPowerDisplay;
    eng::Ref<eng::Text> BackPowerDisplay;
    eng::Ref<eng::Text> WatchAdText;
    eng::Ref<eng::Text> WatchAdCoinsText;
    eng::Ref<eng::Text> RewardCoinText;
    eng::Ref<eng::Text> WatchAdBackButton;
    eng::Ref<eng::Text> WatchAdWatchButton;
    eng::Ref<eng::Text> CongratulationsText;
    eng::Ref<eng::Text> CollectButton;
    eng::Ref<eng::Text> GobacktoMainMenuquestionText;
    eng::Ref<eng::Text> gobacktomainmenubutton;
    eng::Ref<eng::Text> StayinStoreButton;
    eng::Ref<eng::Text> NotEnoughtCoins;
    eng::Ref<eng::Text> RarityText;
    // The rows the store's pages added: the offer rows' sides, the stats tab's captions, the boss reward.
    eng::Ref<eng::Text> LightOffersTitle;
    // The side titles come in two pairs, one over the offers and one in the stats tab; the two
    // titles of a side share their words.
    eng::Ref<eng::Text> DarkOffersTitle;
    eng::Ref<eng::Text> LightPowerStatsTitle;
    eng::Ref<eng::Text> DarkPowerStatsTitle;
    eng::Ref<eng::Text> ManaTextStats;
    eng::Ref<eng::Text> RarityTextStats;
    eng::Ref<eng::Text> PowerDetailsHint;
    eng::Ref<eng::Text> PowerDetailsHintStats;
    eng::Ref<eng::Text> BossRewardTitle;
    eng::Ref<eng::Text> BossRewardCollectButton;

    // The words come in threes, one string per language, and the row that uses them lists them in
    // this same order.
    std::string English_PlusHealth;
    std::string Español_PlusHealth;
    std::string Frances_PlusHealth;
    // Shared by PlusLightManaButton and PlusDarkManaButton, so the text has to suit both.
    std::string English_PlusMana;
    std::string Español_PlusMana;
    std::string Frances_PlusMana;
    std::string English_Powers;
    std::string Español_Powers;
    std::string Frances_Powers;
    std::string English_Upgrades;
    std::string Español_Upgrades;
    std::string Frances_Upgrades;
    std::string English_Get;
    std::string Español_Get;
    std::string Frances_Get;
    std::string English_Continue;
    std::string Español_Continue;
    std::string Frances_Continue;
    std::string English_CurrentHealth;
    std::string Español_CurrentHealth;
    std::string Frances_CurrentHealth;
    // Used for CurrentManaDisplayText alone; the plus buttons and the cost captions have strings
    // of their own.
    std::string English_Mana;
    std::string Español_Mana;
    std::string Frances_Mana;
    std::string English_Settings;
    std::string Español_Settings;
    std::string Frances_Settings;
    std::string English_Music;
    std::string Español_Music;
    std::string Frances_Music;
    std::string English_Sound;
    std::string Español_Sound;
    std::string Frances_Sound;
    std::string English_Close;
    std::string Español_Close;
    std::string Frances_Close;
    std::string English_MainMenu;
    std::string Español_MainMenu;
    std::string Frances_MainMenu;
    std::string English_Damage;
    std::string Español_Damage;
    std::string Frances_Damage;
    // Goes to ManaPowerDisplay and to ManaTextStats in the stats tab.
    std::string English_ManaCost;
    std::string Español_ManaCost;
    std::string Frances_ManaCost;
    std::string English_Buy;
    std::string Español_Buy;
    std::string Frances_Buy;
    // Shared by BackPowerDisplay and WatchAdBackButton.
    std::string English_Back;
    std::string Español_Back;
    std::string Frances_Back;
    std::string English_WatchAdToGet;
    std::string Español_WatchAdToGet;
    std::string Frances_WatchAdToGet;
    // Shared by WatchAdCoinsText and RewardCoinText.
    std::string English_Coins;
    std::string Español_Coins;
    std::string Frances_Coins;
    std::string English_Watch;
    std::string Español_Watch;
    std::string Frances_Watch;
    std::string English_Congratulations;
    std::string Español_Congratulations;
    std::string Frances_Congratulations;
    // Shared by CollectButton and BossRewardCollectButton.
    std::string English_Collect;
    std::string Español_Collect;
    std::string Frances_Collect;
    // The question is answered by the next two sets: Yes goes to gobacktomainmenubutton and No to
    // StayinStoreButton.
    std::string English_GoBackQuestion;
    std::string Español_GoBackQuestion;
    std::string Frances_GoBackQuestion;
    std::string English_Yes;
    std::string Español_Yes;
    std::string Frances_Yes;
    std::string English_No;
    std::string Español_No;
    std::string Frances_No;
    std::string English_NotEnoughCoins;
    std::string Español_NotEnoughCoins;
    std::string Frances_NotEnoughCoins;
    std::string English_Rarity;
    std::string Español_Rarity;
    std::string Frances_Rarity;
    std::string English_Light;
    std::string Español_Light;
    std::string Frances_Light;
    std::string English_Dark;
    std::string Español_Dark;
    std::string Frances_Dark;
    // Shown by both PowerDetailsHint and PowerDetailsHintStats.
    std::string English_DetailsHint;
    std::string Español_DetailsHint;
    std::string Frances_DetailsHint;
    std::string English_BossReward;
    std::string Español_BossReward;
    std::string Frances_BossReward;

    // Level names, in the order of levels 1 to 5 within each language. No row in kStoreRows uses
    // them; levelName returns pointers to these strings, so a caller sees later changes to them
    // and must not keep a pointer longer than the component lives.
    std::string English_Library;
    std::string English_Dungeon;
    std::string English_IceRoom;
    std::string English_Jungle;
    std::string English_PortalRoom;
    std::string Español_Library;
    std::string Español_Dungeon;
    std::string Español_IceRoom;
    std::string Español_Jungle;
    std::string Español_PortalRoom;
    std::string Frances_Library;
    std::string Frances_Dungeon;
    std::string Frances_IceRoom;
    std::string Frances_Jungle;
    std::string Frances_PortalRoom;

    LanguageManagerStore();

    // Writes GameStats.LanguageSelect into the labels (nothing is saved).
    void onStart() override;
    // Language 0 English, 1 Spanish, 2 French; any other number leaves the labels as they are.
    void SetLanguage(int Language);

    // The name of level 1 to 5 in language 0, 1 or 2; nullptr for any other level or language.
    const std::string* levelName(int level, int language) const;

private:
    // Built from kStoreRows in the constructor and applied by SetLanguage.
    LabelTable<LanguageManagerStore> table_;
};

}  // namespace game
