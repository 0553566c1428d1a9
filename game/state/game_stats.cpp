#include "game/state/game_stats.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/core/achievements.hpp"
#include "game/core/power_ids.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "game/state/save_system.hpp"
#include "game/state/stats_record_copy.hpp"

namespace game {
namespace {

bool isTopTier(const Power* p) { return p && power_ids::isTopTier(p->id); }

}  // namespace

void GameStats::onCreate() {
    if (!myDataManager) myDataManager = gameObject().get<DataManager>();
    if (!stats) {
        stats = this;
        world().keepAcrossScenes(gameObject());
    } else if (stats.get() != this) {
        world().destroy(gameObject());
    }
    LoadPlayer();
}

void GameStats::onStart() {
    refreshPowerMirrors();
    Rune1 = static_cast<Rune>(Rune1ID);
    Rune2 = static_cast<Rune>(Rune2ID);
}

void GameStats::update() {
    if (LevelIndicator >= 3 && LevelIndicator <= 7) LevelReached = std::max(LevelReached, LevelIndicator - 2);
    refreshPowerMirrors();
    if (coins >= 1000) AchivementConditions[achievements::kThousandCoins] = true;
    const bool light = isTopTier(powerLight), dark = isTopTier(powerDark);
    if (light || dark) AchivementConditions[achievements::kOneTopTierPower] = true;
    if (light && dark) AchivementConditions[achievements::kTwoTopTierPowers] = true;
}

void GameStats::refreshPowerMirrors() {
    if (powerLight) {
        lightPowerName = powerLight->name;
        lightPowerSprite = powerLight->iconLight;
        lightpowerID = powerLight->id;
        lightMana = powerLight->mana;
    }
    if (powerDark) {
        darkPowerName = powerDark->name;
        darkPowerSprite = powerDark->iconDark;
        DarkpowerID = powerDark->id;
        darkMana = powerDark->mana;
    }
}

void GameStats::CheckLevelIndicator() {
    if (LevelCount == stages::kStagesPerLevel + 1) {
        LevelCount = 1;
        ++LevelIndicator;
    }
}

std::string GameStats::CheckLevel() {
    if (LevelIndicator >= 1 && LevelIndicator <= stages::kLevelCount) LevelName = scenes::levelScene(LevelIndicator);
    return LevelName;
}

void GameStats::SaveLevelBackUp() {
    RunInProgress = true;
    SavedLevelIndicator = LevelIndicator;
    SavedLevelCount = LevelCount;
    SaveStats();
}

void GameStats::CheckSavedPowers() {
    for (const Power* p : UnlockedPowers) {
        if (!p) continue;
        if (p->id == savedDarkPowerID) powerDark = p;
        if (p->id == savedLightPowerID) powerLight = p;
    }
}

void GameStats::HealToFull() {
    SaveCurrentHearts = numOfHearts;
    SaveStats();
}

void GameStats::CheckAchievements() {
    if (LevelReached < 2) return;
    AchivementConditions[achievements::kReachedLevel2] = true;
    if (LevelReached < 3) return;
    AchivementConditions[achievements::kReachedLevel3] = true;
    if (LevelReached < 4) return;
    AchivementConditions[achievements::kReachedLevel4] = true;
    if (LevelReached < 5) return;
    AchivementConditions[achievements::kReachedLevel5] = true;
}

eng::Storage* GameStats::storage() const { return myDataManager ? myDataManager->storage() : nullptr; }

void GameStats::SaveStats() {
    // Each file is attempted even when the other fails: either one alone restores the progress.
    if (eng::Storage* s = storage()) {
        legacyRecord_.rebuildFrom(*this);
        SaveSystem::SavePlayer(legacyRecord_, *s, legacyBytes_);
    }
    if (myDataManager) myDataManager->SaveJson();
    else eng::log::error("GameStats: no DataManager, the progress is not saved");
}

void GameStats::LoadPlayer() {
    if (!myDataManager) {
        eng::log::error("GameStats: no DataManager, the initial values are kept");
        return;
    }
    DataManager& dm = *myDataManager;
    if (dm.IsFilePresent()) {
        std::string why;
        if (dm.LoadJson(&why)) {
            copyRecordToStats(dm.data, *this);
            eng::log::info("loaded from Json");
            debugLoad = "Loaded from Json";
            return;
        }
        // The legacy file is written by the same saves, so it holds the same progress.
        eng::log::error(dm.GetFilePath(dm.file) + " cannot be loaded (" + why + "); loading " +
                        dm.GetFilePath(SaveSystem::kFileName) + " instead");
    }
    eng::log::info("loaded binary");
    debugLoad = "Loaded from binary";
    eng::Storage* s = storage();
    if (!s) {
        eng::log::error("save file not found in" + dm.GetFilePath(SaveSystem::kFileName));
        return;
    }
    std::string why;
    if (auto record = SaveSystem::loadPlayer(*s, &why)) {
        copyRecordToStats(*record, *this);
    } else if (s->exists(SaveSystem::kFileName)) {
        eng::log::error(s->pathOf(SaveSystem::kFileName) + " cannot be loaded (" + why + "); the initial values are kept");
    }
}

void GameStats::ResetStats() {
    LevelIndicator = 1;
    LevelCount = 1;
    numOfHearts = 6;
    coins = 0;
    powerLight = originalLightPower;
    powerDark = originalDarkPower;
    SavedLevelPercentage = 0;
    SaveCurrentHearts = 3;
    if (originalDarkPower) savedDarkPowerID = originalDarkPower->id;
    if (originalLightPower) savedLightPowerID = originalLightPower->id;
    totalLightMana = 30;
    totalDarkMana = 30;
    SaveStats();
}

}  // namespace game
