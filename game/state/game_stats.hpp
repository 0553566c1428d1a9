#pragma once
// The one state object of the game: lasting progress, the current run and the checkpoint of an
// interrupted run. It lives on the first scene's object, survives every scene change, and every
// other component reaches it through GameStats::stats.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/core/power.hpp"
#include "game/state/data_manager.hpp"
#include "game/state/rune.hpp"

namespace game {

class GameStats : public eng::Component {
public:
    // The surviving instance; empty until the first GameStats is created (and again once it is gone).
    static inline eng::Ref<GameStats> stats;

    eng::Ref<DataManager> myDataManager;  // authored; the object's own DataManager when left empty
    std::string debugLoad;                // "Loaded from Json" or "Loaded from binary" after loading

    // Powers of the run: shared records, never owned.
    const Power* powerLight = nullptr;
    const Power* powerDark = nullptr;
    const Power* originalLightPower = nullptr;
    const Power* originalDarkPower = nullptr;
    // Mirrors of the carried powers, refreshed at first activation and every frame.
    std::string lightPowerName;
    std::string lightPowerSprite;
    int lightpowerID = 0;
    float lightMana = 0;
    std::string darkPowerName;
    std::string darkPowerSprite;
    int DarkpowerID = 0;
    float darkMana = 0;

    float coins = 0;
    float crystals = 0;
    int numOfHearts = 0;
    int totalLightMana = 0;
    int totalDarkMana = 0;
    bool CoinTicket = false;
    bool PortalBoost = false;
    bool fenixFeather = false;
    bool ExtraHearts = false;
    bool ManaJar = false;
    bool LevelBought = false;
    int LevelBoughtCrystals = 0;
    int LevelBoughtCoins = 0;
    int leveBoughtID = 1;
    int timedReward = 0;
    std::int64_t timedRewardLastDate = 0;
    int CarrotMissleLevel = 0;
    int RadishMissleLevel = 0;
    int EarDefenceLevel = 0;
    int KickReflectLevel = 0;
    int MagicLaserLevel = 0;
    int LevelReached = 0;
    std::vector<const Power*> UnlockedPowers;
    int LevelCount = 1;
    int LevelIndicator = 1;
    bool bossDead = false;
    bool spawnHouse = false;
    int topSkinID = 0;
    int botSkinID = 0;
    std::array<bool, 6> skinConditions{};
    std::array<bool, 15> AchivementConditions{};
    float MusicVolume = 1;
    float AudioVolume = 1;
    Rune Rune1 = Rune::Default;
    Rune Rune2 = Rune::Default;
    int Rune1ID = 0;
    int Rune2ID = 0;
    std::array<bool, 10> UnlockedRunes{};
    std::vector<std::string> runeSprites;  // sprite name of rune r at index r - 1
    bool MerchantRune = false;
    std::string LevelName;
    int SavedLevelIndicator = 1;
    int SavedLevelCount = 1;
    float SavedLevelPercentage = 0;
    bool RunInProgress = false;
    int SaveCurrentHearts = 0;
    bool isInStore = false;
    int savedDarkPowerID = 0;
    int savedLightPowerID = 0;
    bool RunInProgressPortalBoost = false;
    bool LoadingSavedLevel = false;
    bool BossRewardCollected = false;
    float monstersKilled = 0;
    float MoneySpent = 0;
    float diedTimes = 0;
    int LanguageSelect = 0;
    bool languageselected = false;

    void onCreate() override;
    void onStart() override;
    void update() override;

    // Leaving the store after stage 3 moves on to the next level's first stage.
    void CheckLevelIndicator();
    // The scene name of level LevelIndicator, kept in LevelName.
    std::string CheckLevel();
    void SaveLevelBackUp();
    void CheckSavedPowers();
    void HealToFull();
    void CheckAchievements();
    // Writes the legacy file, then the JSON file.
    void SaveStats();
    // JSON first, else the legacy file; a file that does not load leaves the fields as they are.
    void LoadPlayer();
    void ResetStats();
    // A run is saved and its level (1 to 6) and stage (1 to 3, or 4 for the next level's first stage
    // after levels 1 to 5) are places of the game. A saved run outside them (a damaged or edited
    // file) would send Continue to a scene that does not exist: it is not offered, with one log
    // line, and the save itself is left as it is.
    bool canContinueRun() const;

private:
    // The legacy save's record and bytes, kept between saves so that a save, once warm, allocates
    // nothing (the stage saves at every frame of its checkpoints).
    PlayerData legacyRecord_;
    std::string legacyBytes_;

    eng::Storage* storage() const;
    // Moves an unreadable save file out of the way of the next save; the log line's tail naming the copy.
    std::string keepUnreadable(std::string_view name);
    void refreshPowerMirrors();
};

}  // namespace game
