#include "content/state/game_state.hpp"

#include "content/powers/power_catalogue.hpp"
#include "game/state/player_settings.hpp"

namespace content {

void applyFirstStartValues(game::GameStats& s) {
    // A run starts with the first tier of both starting families: the carrot missile to hit back in the
    // normal world, the ear shield to weather the mirrored world while the player learns its gravity.
    s.originalLightPower = findPower(1);
    s.originalDarkPower = findPower(11);
    s.powerLight = s.originalLightPower;
    s.powerDark = s.originalDarkPower;
    s.savedLightPowerID = 1;
    s.savedDarkPowerID = 11;
    // The tiers the crystal store never adds (carrot and ear shield tier 1).
    s.UnlockedPowers = {findPower(1), findPower(11)};

    s.coins = 0;
    s.crystals = 100;  // enough for one run item, so the crystal store makes sense from the start
    s.numOfHearts = 6;
    s.SaveCurrentHearts = 6;
    s.totalLightMana = 30;
    s.totalDarkMana = 30;
    s.LevelIndicator = 1;
    s.LevelCount = 1;
    s.SavedLevelIndicator = 1;
    s.SavedLevelCount = 1;
    s.leveBoughtID = 1;
    s.timedReward = 0;  // the first timed reward is ready at once
    s.MusicVolume = 0.7f;
    s.AudioVolume = 0.8f;
    s.LanguageSelect = 0;
    s.languageselected = false;  // the language menu asks on the first start
    s.topSkinID = 0;
    s.botSkinID = 0;
    s.runeSprites.clear();
    for (int r = 1; r <= 10; ++r) s.runeSprites.push_back("runes/rune_" + std::to_string(r));
}

game::GameStats& addGameState(eng::Object& object, eng::Storage& storage) {
    auto& dataManager = object.add<game::DataManager>(&storage);
    // The player's settings ride on the same surviving object, in a file of their own.
    object.add<game::PlayerSettings>(&storage);
    // Authored before it is attached: on a live object it loads the save at once.
    game::GameStats authored;
    applyFirstStartValues(authored);
    authored.myDataManager = &dataManager;
    return object.add<game::GameStats>(authored);
}

}  // namespace content
