/*
 * Moves values between the running game's stats and a save record. One list of field pairs drives
 * both directions: each copy passes its own lambda, which picks an entry-by-entry copy for flag
 * arrays and plain assignment for the rest. The save classes at the end use the stats-to-record
 * direction, either on the global stats or on stats handed to them.
 */
#include "game/state/stats_record_copy.hpp"

#include <type_traits>

#include "game/state/game_stats.hpp"
#include "game/state/player_data.hpp"

namespace game {
namespace {

// Calls pair(statsField, recordField) for each of the 45 paired fields (MaxLevelReached has no
// partner). Stats and Record may each be const.
template <class Stats, class Record, class Pair>
void forEachPair(Stats& s, Record& r, Pair&& pair) {
    // The stats field comes first in each pair, whichever way the copy runs. Names often differ
    // between the sides, as with leveBoughtID and level, so the pairing rests on these lines
    // alone. A new saved field needs a line here, or it is neither saved nor restored.
    pair(s.crystals, r.Crystals);
    pair(s.coins, r.Coins);
    pair(s.fenixFeather, r.fenixfetherBought);
    pair(s.PortalBoost, r.PortalBoostBought);
    pair(s.CoinTicket, r.CoinTicketBought);
    pair(s.ExtraHearts, r.ExtraHeartsBought);
    pair(s.ManaJar, r.ManaJarBought);
    pair(s.leveBoughtID, r.level);
    pair(s.LevelBought, r.LevelBought);
    pair(s.LevelBoughtCrystals, r.LevelBoughtCrystals);
    pair(s.LevelBoughtCoins, r.LevelBoughtCoins);
    pair(s.timedReward, r.TimeReward);
    pair(s.timedRewardLastDate, r.TimedRewardLastDate);
    pair(s.CarrotMissleLevel, r.CarrotMissleLevel);
    pair(s.EarDefenceLevel, r.EarDefenceLevel);
    pair(s.RadishMissleLevel, r.RadishMissleLevel);
    pair(s.KickReflectLevel, r.KickReflectLevel);
    pair(s.MagicLaserLevel, r.MagicLaserLevel);
    pair(s.LevelReached, r.levelReached);
    pair(s.botSkinID, r.BotSkin);
    pair(s.topSkinID, r.TopSkin);
    pair(s.AudioVolume, r.AudioVolume);
    pair(s.MusicVolume, r.MusicVolume);
    pair(s.SavedLevelIndicator, r.SavedLevelIndicator);
    pair(s.SavedLevelCount, r.SavedLevelCount);
    pair(s.RunInProgress, r.RunInProgress);
    pair(s.SavedLevelPercentage, r.savedLevelPercentage);
    pair(s.numOfHearts, r.MaxHearts);
    pair(s.SaveCurrentHearts, r.CurrentHearts);
    pair(s.isInStore, r.IsInStore);
    pair(s.totalLightMana, r.Manalight);
    pair(s.totalDarkMana, r.ManaDark);
    pair(s.skinConditions, r.skinConditions);
    pair(s.AchivementConditions, r.AchivementConditions);
    pair(s.MoneySpent, r.GoldSpent);
    pair(s.monstersKilled, r.monstersKilled);
    pair(s.diedTimes, r.diedTimes);
    pair(s.Rune1ID, r.Rune1Id);
    pair(s.Rune2ID, r.Rune2Id);
    pair(s.UnlockedRunes, r.unlockedRunes);
    pair(s.savedDarkPowerID, r.SavedDarkPowerID);
    pair(s.savedLightPowerID, r.SavedLightPowerID);
    pair(s.LanguageSelect, r.LanguageSelect);
    pair(s.languageselected, r.languageSelected);
    pair(s.BossRewardCollected, r.BossRewardCollected);
}

// Arrays: the entries 0 to N-1 of the state's array, each only where both sides have it.
template <std::size_t N>
void copyEntries(const std::array<bool, N>& from, std::vector<bool>& to) {
    // Writes only entries the vector already has and never grows it: with N of 17 and a vector of
    // 10, entries 0 to 9 are copied.
    for (std::size_t i = 0; i < N && i < to.size(); ++i) to[i] = from[i];
}
template <std::size_t N>
void copyEntries(const std::vector<bool>& from, std::array<bool, N>& to) {
    // A vector shorter than N leaves the remaining entries of the array at their present values.
    for (std::size_t i = 0; i < N && i < from.size(); ++i) to[i] = from[i];
}
template <class A, class B>
void copyValue(const A& from, B& to) {
    to = from;
}

}  // namespace

void copyStatsToRecord(const GameStats& stats, SaveRecord& record) {
    forEachPair(stats, record, [](const auto& s, auto& r) {
        // The type is tested on the record's side, where every flag array is a std::vector<bool>;
        // the stats side has a fixed std::array, which could not be assigned directly.
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::vector<bool>>) copyEntries(s, r);
        else copyValue(s, r);
    });
}

void copyRecordToStats(const SaveRecord& record, GameStats& stats) {
    // The list still hands over stats first, so the arguments are swapped here to copy from record
    // to stats.
    forEachPair(stats, record, [](auto& s, const auto& r) {
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::vector<bool>>) copyEntries(r, s);
        else copyValue(r, s);
    });
}

void PlayerData2::SaveData() {
    // Without a global GameStats the record keeps what it held.
    if (GameStats::stats) copyStatsToRecord(*GameStats::stats, *this);
}

// The base record starts with its defaults, so MaxLevelReached, which has no pair, stays 0.
PlayerData::PlayerData(const GameStats& gamestats) { copyStatsToRecord(gamestats, *this); }

void PlayerData::rebuildFrom(const GameStats& gamestats) {
    static const SaveRecord fresh;
    // Must come before the copy, which would otherwise be wiped. It also brings the arrays back to
    // full length, so that copyEntries finds room for their entries.
    SaveRecord::operator=(fresh);  // the fields the copy leaves alone are a new record's again
    copyStatsToRecord(gamestats, *this);
}

}  // namespace game
