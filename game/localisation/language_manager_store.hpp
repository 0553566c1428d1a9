#pragma once
// The store scene's fixed labels in the language of the save, written when the store starts, and the
// level names that the store's preview of the next stage reads. A language chosen in the main menu is
// taken by the next store.

#include "engine/core/component.hpp"
#include "game/localisation/label_table.hpp"

#include <string>

namespace game {

class LanguageManagerStore : public eng::Component {
public:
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

    std::string English_PlusHealth = "+ Health";
    std::string Español_PlusHealth = "+ Vida";
    std::string Frances_PlusHealth = "+ Vida";
    std::string English_PlusMana = "+ Mana";
    std::string Español_PlusMana = "+ Mana";
    std::string Frances_PlusMana = "+ Mana";
    std::string English_Powers = "Powers";
    std::string Español_Powers = "Poderes";
    std::string Frances_Powers = "Powers";
    std::string English_Upgrades = "Upgrades";
    std::string Español_Upgrades = "Mejoras";
    std::string Frances_Upgrades = "Upgrades";
    std::string English_Get = "Get";
    std::string Español_Get = "Conseguir";
    std::string Frances_Get = "Get";
    std::string English_Continue = "Continue";
    std::string Español_Continue = "Continuar";
    std::string Frances_Continue = "Continue";
    std::string English_CurrentHealth = "Current health";
    std::string Español_CurrentHealth = "vida";
    std::string Frances_CurrentHealth = "Current health";
    std::string English_Mana = "Mana";
    std::string Español_Mana = "Mana";
    std::string Frances_Mana = "Mana";
    std::string English_Settings = "Settings";
    std::string Español_Settings = "Opciones";
    std::string Frances_Settings = "Settings";
    std::string English_Music = "Music";
    std::string Español_Music = "Musica";
    std::string Frances_Music = "Music";
    std::string English_Sound = "Sound";
    std::string Español_Sound = "Sonido";
    std::string Frances_Sound = "Sound";
    std::string English_Close = "Close";
    std::string Español_Close = "Cerrar";
    std::string Frances_Close = "Close";
    std::string English_MainMenu = "Main Menu";
    std::string Español_MainMenu = "Menú Principal";
    std::string Frances_MainMenu = "Main Menu";
    std::string English_Damage = "Damage";
    std::string Español_Damage = "Daño";
    std::string Frances_Damage = "Damage";
    std::string English_ManaCost = "Mana Cost";
    std::string Español_ManaCost = "Costo Mana";
    std::string Frances_ManaCost = "Mana Cost";
    std::string English_Buy = "Buy";
    std::string Español_Buy = "Comprar";
    std::string Frances_Buy = "Buy";
    std::string English_Back = "Back";
    std::string Español_Back = "Cerrar";
    std::string Frances_Back = "Back";
    std::string English_WatchAdToGet = "Watch ad to get";
    std::string Español_WatchAdToGet = "Ver Ad Para conseguir";
    std::string Frances_WatchAdToGet = "Watch ad to get";
    std::string English_Coins = "Coins";
    std::string Español_Coins = "Monedas";
    std::string Frances_Coins = "Coins";
    std::string English_Watch = "Watch";
    std::string Español_Watch = "Ver";
    std::string Frances_Watch = "Watch";
    std::string English_Congratulations = "Congratulations! You Got";
    std::string Español_Congratulations = "¡Felicidades! consigues";
    std::string Frances_Congratulations = "Congratulations! You Got";
    std::string English_Collect = "collect";
    std::string Español_Collect = "Recoger";
    std::string Frances_Collect = "collect";
    std::string English_GoBackQuestion = "Go back to main menu?";
    std::string Español_GoBackQuestion = "¿volver al menú principal?";
    std::string Frances_GoBackQuestion = "Go back to main menu?";
    std::string English_Yes = "yes";
    std::string Español_Yes = "sí";
    std::string Frances_Yes = "oui";
    std::string English_No = "no";
    std::string Español_No = "no";
    std::string Frances_No = "non";
    std::string English_NotEnoughCoins = "Not Enough Coins";
    std::string Español_NotEnoughCoins = "No tienes suficientes Monedas";
    std::string Frances_NotEnoughCoins = "Not Enough Coins";
    std::string English_Rarity = "Rarity";
    std::string Español_Rarity = "Rareza";
    std::string Frances_Rarity = "Rareza";

    std::string English_Library = "Library";
    std::string English_Dungeon = "Dungeon";
    std::string English_IceRoom = "Ice Room";
    std::string English_Jungle = "Jungle";
    std::string English_PortalRoom = "Portal Room";
    std::string Español_Library = "Biblioteca";
    std::string Español_Dungeon = "Calabozo";
    std::string Español_IceRoom = "Cuerto de hielo";
    std::string Español_Jungle = "Jungla";
    std::string Español_PortalRoom = "Cuarto de portales";
    std::string Frances_Library = "Biblioteca";
    std::string Frances_Dungeon = "Calabozo";
    std::string Frances_IceRoom = "Cuerto de hielo";
    std::string Frances_Jungle = "Jungla";
    std::string Frances_PortalRoom = "Cuarto de portales";

    LanguageManagerStore();

    // Writes GameStats.LanguageSelect into the labels (nothing is saved).
    void onStart() override;
    // Language 0 English, 1 Spanish, 2 French; any other number leaves the labels as they are.
    void SetLanguage(int Language);

    // The name of level 1 to 5 in language 0, 1 or 2; nullptr for any other level or language.
    const std::string* levelName(int level, int language) const;

private:
    LabelTable<LanguageManagerStore> table_;
};

}  // namespace game
