#pragma once
// The save record: the 46 fields that both save files hold, in file order.
// The field list below is the one place that names them; the JSON and legacy codecs walk it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

struct SaveRecord {
    float Crystals = 0;
    float Coins = 0;
    bool fenixfetherBought = false;
    bool PortalBoostBought = false;
    bool CoinTicketBought = false;
    bool ExtraHeartsBought = false;
    bool ManaJarBought = false;
    std::int32_t level = 0;
    bool LevelBought = false;
    std::int32_t LevelBoughtCrystals = 0;
    std::int32_t LevelBoughtCoins = 0;
    std::int32_t MaxLevelReached = 0;
    std::int32_t TimeReward = 0;
    std::int64_t TimedRewardLastDate = 0;
    std::int32_t CarrotMissleLevel = 0;
    std::int32_t EarDefenceLevel = 0;
    std::int32_t RadishMissleLevel = 0;
    std::int32_t KickReflectLevel = 0;
    std::int32_t MagicLaserLevel = 0;
    std::int32_t levelReached = 0;
    std::int32_t BotSkin = 0;
    std::int32_t TopSkin = 0;
    float AudioVolume = 0;
    float MusicVolume = 0;
    std::int32_t SavedLevelIndicator = 0;
    std::int32_t SavedLevelCount = 0;
    bool RunInProgress = false;
    float savedLevelPercentage = 0;
    std::int32_t MaxHearts = 0;
    std::int32_t CurrentHearts = 0;
    bool IsInStore = false;
    std::int32_t Manalight = 0;
    std::int32_t ManaDark = 0;
    std::vector<bool> skinConditions = std::vector<bool>(6, false);
    std::vector<bool> AchivementConditions = std::vector<bool>(17, false);
    float GoldSpent = 0;
    float monstersKilled = 0;
    float diedTimes = 0;
    std::int32_t Rune1Id = 0;
    std::int32_t Rune2Id = 0;
    std::vector<bool> unlockedRunes = std::vector<bool>(10, false);
    std::int32_t SavedDarkPowerID = 0;
    std::int32_t SavedLightPowerID = 0;
    std::int32_t LanguageSelect = 0;
    bool languageSelected = false;
    bool BossRewardCollected = false;

    bool operator==(const SaveRecord&) const = default;
};

inline constexpr int kSaveFieldCount = 46;

// Calls visit(name, field) for every field, in file order. Works on const and mutable records.
template <class Record, class Visit>
void forEachSaveField(Record& r, Visit&& visit) {
    visit("Crystals", r.Crystals);
    visit("Coins", r.Coins);
    visit("fenixfetherBought", r.fenixfetherBought);
    visit("PortalBoostBought", r.PortalBoostBought);
    visit("CoinTicketBought", r.CoinTicketBought);
    visit("ExtraHeartsBought", r.ExtraHeartsBought);
    visit("ManaJarBought", r.ManaJarBought);
    visit("level", r.level);
    visit("LevelBought", r.LevelBought);
    visit("LevelBoughtCrystals", r.LevelBoughtCrystals);
    visit("LevelBoughtCoins", r.LevelBoughtCoins);
    visit("MaxLevelReached", r.MaxLevelReached);
    visit("TimeReward", r.TimeReward);
    visit("TimedRewardLastDate", r.TimedRewardLastDate);
    visit("CarrotMissleLevel", r.CarrotMissleLevel);
    visit("EarDefenceLevel", r.EarDefenceLevel);
    visit("RadishMissleLevel", r.RadishMissleLevel);
    visit("KickReflectLevel", r.KickReflectLevel);
    visit("MagicLaserLevel", r.MagicLaserLevel);
    visit("levelReached", r.levelReached);
    visit("BotSkin", r.BotSkin);
    visit("TopSkin", r.TopSkin);
    visit("AudioVolume", r.AudioVolume);
    visit("MusicVolume", r.MusicVolume);
    visit("SavedLevelIndicator", r.SavedLevelIndicator);
    visit("SavedLevelCount", r.SavedLevelCount);
    visit("RunInProgress", r.RunInProgress);
    visit("savedLevelPercentage", r.savedLevelPercentage);
    visit("MaxHearts", r.MaxHearts);
    visit("CurrentHearts", r.CurrentHearts);
    visit("IsInStore", r.IsInStore);
    visit("Manalight", r.Manalight);
    visit("ManaDark", r.ManaDark);
    visit("skinConditions", r.skinConditions);
    visit("AchivementConditions", r.AchivementConditions);
    visit("GoldSpent", r.GoldSpent);
    visit("monstersKilled", r.monstersKilled);
    visit("diedTimes", r.diedTimes);
    visit("Rune1Id", r.Rune1Id);
    visit("Rune2Id", r.Rune2Id);
    visit("unlockedRunes", r.unlockedRunes);
    visit("SavedDarkPowerID", r.SavedDarkPowerID);
    visit("SavedLightPowerID", r.SavedLightPowerID);
    visit("LanguageSelect", r.LanguageSelect);
    visit("languageSelected", r.languageSelected);
    visit("BossRewardCollected", r.BossRewardCollected);
}

// A field of a record reached by position, for readers that meet fields by name in any order.
using SaveFieldRef = std::variant<float*, bool*, std::int32_t*, std::int64_t*, std::vector<bool>*>;
struct SaveField {
    std::string_view name;
    SaveFieldRef ref;
};
std::array<SaveField, kSaveFieldCount> saveFields(SaveRecord& record);
// The names and kinds of the fields, in file order; the refs point into a record that nobody reads.
const std::array<SaveField, kSaveFieldCount>& saveFieldLayout();
// Position of the field called name, or -1 when no field has that name.
int saveFieldIndex(std::string_view name);

// What a reader makes of a file: the record, or why there is none; and what it had to mend, one
// line each (an array of the wrong length).
struct SaveRecordRead {
    std::optional<SaveRecord> record;
    std::string error;
    std::vector<std::string> notes;
};

// Brings each array of a record read from a file to the length a new record has: missing entries
// take a new record's value, entries beyond are dropped. One note per array that was mended. A file's
// array of any other length would be written back at that length at every save, and an empty one
// would lose every flag the game sets in it afterwards.
void fitArrayLengths(SaveRecord& record, std::vector<std::string>& notes);

}  // namespace game
