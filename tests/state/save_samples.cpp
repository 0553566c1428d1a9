/*
 * Supplies fixed save records and the list of legacy members that the save tests build files from.
 * Both records begin as a new SaveRecord and are filled in by hand, one with values that strain
 * the number formats, the other with short ones. The member list is read off saveFields, so its
 * names and order follow the record's own.
 */
#include "state/save_samples.hpp"

#include <limits>

namespace statetest {

game::SaveRecord fullRecord() {
    game::SaveRecord r;
    r.Crystals = 1234.5f;
    r.Coins = 0.1f;
    r.fenixfetherBought = true;
    r.PortalBoostBought = true;
    r.CoinTicketBought = true;
    r.ExtraHeartsBought = true;
    r.ManaJarBought = true;
    r.level = 4;
    r.LevelBought = true;
    r.LevelBoughtCrystals = 150;
    r.LevelBoughtCoins = 600;
    r.MaxLevelReached = 5;
    r.TimeReward = 3599;
    // The top bit makes the signed value negative.
    r.TimedRewardLastDate = static_cast<std::int64_t>(0x8000'0000'0000'0000ull | 638'400'000'000'000'000ull);
    r.CarrotMissleLevel = 4;
    r.EarDefenceLevel = 3;
    r.RadishMissleLevel = 2;
    r.KickReflectLevel = 1;
    r.MagicLaserLevel = 4;
    r.levelReached = 6;
    r.BotSkin = 18;
    r.TopSkin = 19;
    // The smallest positive float, lost if a writer or reader rounds it to zero.
    r.AudioVolume = std::numeric_limits<float>::denorm_min();
    r.MusicVolume = std::numeric_limits<float>::max();
    r.SavedLevelIndicator = 5;
    r.SavedLevelCount = 3;
    r.RunInProgress = true;
    // Equal to 0 under ==, so only the written bytes or text show whether the sign was kept.
    r.savedLevelPercentage = -0.0f;
    r.MaxHearts = 9;
    r.CurrentHearts = 7;
    r.IsInStore = true;
    r.Manalight = 45;
    r.ManaDark = std::numeric_limits<std::int32_t>::min();
    r.skinConditions = {true, false, true, false, true, true};
    r.AchivementConditions = std::vector<bool>(17, false);
    for (std::size_t i = 0; i < 17; i += 2) r.AchivementConditions[i] = true;
    r.AchivementConditions[16] = true;
    // The most negative float, whereas min() on the next line is the smallest positive normal one.
    r.GoldSpent = std::numeric_limits<float>::lowest();
    r.monstersKilled = std::numeric_limits<float>::min();
    r.diedTimes = 1.0f / 3.0f;
    r.Rune1Id = 9;
    r.Rune2Id = 10;
    r.unlockedRunes = {true, true, false, true, false, true, false, true, true, true};
    r.SavedDarkPowerID = 44;
    r.SavedLightPowerID = 54;
    r.LanguageSelect = 2;
    r.languageSelected = true;
    r.BossRewardCollected = true;
    return r;
}

game::SaveRecord quietRecord() {
    game::SaveRecord r;
    r.Crystals = 100;
    r.Coins = 3;
    r.level = 1;
    r.AudioVolume = 0.8f;
    r.MusicVolume = 0.7f;
    r.SavedLevelIndicator = 1;
    r.SavedLevelCount = 1;
    r.savedLevelPercentage = 0.5f;
    r.MaxHearts = 6;
    r.CurrentHearts = 6;
    r.Manalight = 30;
    r.ManaDark = 30;
    // Relies on a new record's arrays already having their entries, as indexing does not add any.
    r.AchivementConditions[6] = true;
    r.unlockedRunes[0] = true;
    r.SavedDarkPowerID = 11;
    r.SavedLightPowerID = 1;
    return r;
}

}  // namespace statetest

#include "state/nrbf_builder.hpp"

namespace statetest {

// The record's values do not matter: the visit uses only the type each field's pointer has. Single
// values leave binary at 0, and whatever is not matched by name counts as an array of bool, so a
// field of another type needs its own branch.
std::vector<MemberSpec> playerDataMembers() {
    game::SaveRecord r;
    std::vector<MemberSpec> specs;
    for (const auto& f : game::saveFields(r)) {
        std::uint8_t binary = 0, primitive = 0;
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, float>) primitive = 11;
                else if constexpr (std::is_same_v<T, bool>) primitive = 1;
                else if constexpr (std::is_same_v<T, std::int32_t>) primitive = 8;
                else if constexpr (std::is_same_v<T, std::int64_t>) primitive = 9;
                else binary = 7, primitive = 1;
            },
            f.ref);
        specs.push_back({std::string(f.name), binary, primitive});
    }
    return specs;
}

}  // namespace statetest
