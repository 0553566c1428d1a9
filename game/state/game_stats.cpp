/*
 * Holds the progress that other components share and keeps it in two save files. The first
 * instance created becomes the shared one and survives scene changes; creation also loads the
 * fields, from JSON if that succeeds and otherwise from the legacy file. During play, update
 * derives the power mirrors, the level reached and some achievement flags from the live fields.
 * The methods that change the checkpoint or reset the run end in SaveStats, which writes both
 * files.
 */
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
    // The first instance claims the static reference. A later one, such as a reloaded first scene
    // would bring, has its object destroyed, so that components keep reaching the same state.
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
    // The rune values are derived from their numeric IDs once, here, after onCreate has done the
    // loading.
    Rune1 = static_cast<Rune>(Rune1ID);
    Rune2 = static_cast<Rune>(Rune2ID);
}

void GameStats::update() {
    // Level 3 counts as 1 and level 7 as 5. Taking the maximum keeps the value from falling when a
    // new run starts at a lower level.
    if (LevelIndicator >= 3 && LevelIndicator <= 7) LevelReached = std::max(LevelReached, LevelIndicator - 2);
    refreshPowerMirrors();
    // These flags are set and not cleared here, so spending the coins or losing a power does not
    // take an achievement back.
    if (coins >= 1000) AchivementConditions[achievements::kThousandCoins] = true;
    const bool light = isTopTier(powerLight), dark = isTopTier(powerDark);
    if (light || dark) AchivementConditions[achievements::kOneTopTierPower] = true;
    if (light && dark) AchivementConditions[achievements::kTwoTopTierPowers] = true;
}

// An empty power slot leaves its mirrors at their last values instead of clearing them.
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
    // Level 2 with a stage count of 4 becomes level 3, stage 1; with a lower count nothing moves.
    if (LevelCount == stages::kStagesPerLevel + 1) {
        LevelCount = 1;
        ++LevelIndicator;
    }
}

std::string GameStats::CheckLevel() {
    // For a level outside the range the previous LevelName is kept and returned.
    if (LevelIndicator >= 1 && LevelIndicator <= stages::kLevelCount) LevelName = scenes::levelScene(LevelIndicator);
    return LevelName;
}

void GameStats::SaveLevelBackUp() {
    RunInProgress = true;
    // The checkpoint fields are filled before SaveStats, or the files would receive the previous
    // checkpoint.
    SavedLevelIndicator = LevelIndicator;
    SavedLevelCount = LevelCount;
    SaveStats();
}

void GameStats::CheckSavedPowers() {
    // Turns the saved IDs back into pointers, looking only among the unlocked powers. An ID that
    // none of them has leaves its slot as it was, and if two entries share an ID the later one
    // wins.
    for (const Power* p : UnlockedPowers) {
        if (!p) continue;
        if (p->id == savedDarkPowerID) powerDark = p;
        if (p->id == savedLightPowerID) powerLight = p;
    }
}

void GameStats::HealToFull() {
    // Sets the saved heart count from numOfHearts, then writes it out at once.
    SaveCurrentHearts = numOfHearts;
    SaveStats();
}

void GameStats::CheckAchievements() {
    // Each early return ends the climb: a LevelReached of 4 sets the flags for levels 2, 3 and 4
    // and leaves the one for 5 alone.
    if (LevelReached < 2) return;
    AchivementConditions[achievements::kReachedLevel2] = true;
    if (LevelReached < 3) return;
    AchivementConditions[achievements::kReachedLevel3] = true;
    if (LevelReached < 4) return;
    AchivementConditions[achievements::kReachedLevel4] = true;
    if (LevelReached < 5) return;
    AchivementConditions[achievements::kReachedLevel5] = true;
}

// Both save files go through the DataManager's storage. Null here means that the legacy file is
// neither read nor written.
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

std::string GameStats::keepUnreadable(std::string_view name) {
    eng::Storage* s = storage();
    if (!s || !s->canWrite()) return {};  // nothing is saved over it either
    std::string why;
    if (auto kept = s->keepAside(name, &why)) return "; kept as " + *kept;
    return "; not kept aside (" + why + ")";
}

void GameStats::LoadPlayer() {
    if (!myDataManager) {
        eng::log::error("GameStats: no DataManager, the initial values are kept");
        return;
    }
    DataManager& dm = *myDataManager;
    eng::Storage* s = storage();
    if (s) {
        s->removeLeftovers(dm.file);
        s->removeLeftovers(SaveSystem::kFileName);
    }
    // A missing JSON file leads to the legacy file without an error line; one that exists but does
    // not load is reported and kept aside first.
    if (dm.IsFilePresent()) {
        std::string why;
        if (dm.LoadJson(&why)) {
            copyRecordToStats(dm.data, *this);
            eng::log::info("loaded from Json");
            debugLoad = "Loaded from Json";
            // Returning here gives the JSON file precedence: the legacy file is not read when both
            // exist.
            return;
        }
        // The legacy file is written by the same saves, so it holds the same progress. The JSON file
        // is replaced at the next save: it is kept aside first, for support or the save tool.
        eng::log::error(dm.GetFilePath(dm.file) + " cannot be loaded (" + why + ")" + keepUnreadable(dm.file) +
                        "; loading " + dm.GetFilePath(SaveSystem::kFileName) + " instead");
    }
    eng::log::info("loaded binary");
    debugLoad = "Loaded from binary";
    if (!s) {
        eng::log::error("save file not found in" + dm.GetFilePath(SaveSystem::kFileName));
        return;
    }
    // Without a folder there is no file to miss: the folder's own line has said the game runs without
    // saving, and a second one naming a bare file name would send the player looking for it.
    if (s->access() == eng::Storage::Access::None) return;
    std::string why;
    if (auto record = SaveSystem::loadPlayer(*s, &why)) {
        copyRecordToStats(*record, *this);
    } else if (s->exists(SaveSystem::kFileName)) {
        // Reached only for a file that exists but gave no record. Having no file at all, as before
        // the first save, adds no error here.
        eng::log::error(s->pathOf(SaveSystem::kFileName) + " cannot be loaded (" + why + ")" +
                        keepUnreadable(SaveSystem::kFileName) + "; the initial values are kept");
    }
}

bool GameStats::canContinueRun() const {
    if (!RunInProgress) return false;
    // Continuing moves a stage count of 4 on to the next level's first stage, as leaving a store does.
    const int level = SavedLevelIndicator, stage = SavedLevelCount;
    // Level 5 with stage 4 passes, because it leads to level 6. Level 6 with stage 4 fails, and so
    // does a stage of 0 at any level.
    const bool inTheGame = stage == 4 ? level >= 1 && level <= 5 : level >= 1 && level <= 6 && stage >= 1 && stage <= 3;
    if (inTheGame) return true;
    eng::log::warn("the saved run at level " + std::to_string(SavedLevelIndicator) + ", stage " +
                   std::to_string(SavedLevelCount) + " is no place in the game: it is not offered to continue");
    return false;
}

// Puts the run back to its start and saves at once. Lasting progress such as LevelReached,
// crystals and UnlockedPowers is not touched.
void GameStats::ResetStats() {
    LevelIndicator = 1;
    LevelCount = 1;
    numOfHearts = 6;
    coins = 0;
    powerLight = originalLightPower;
    powerDark = originalDarkPower;
    SavedLevelPercentage = 0;
    SaveCurrentHearts = 3;
    // The saved IDs change along with the pointers, so that a later CheckSavedPowers does not
    // bring back the powers of the old run. Without an original power the saved ID stays as it is.
    if (originalDarkPower) savedDarkPowerID = originalDarkPower->id;
    if (originalLightPower) savedLightPowerID = originalLightPower->id;
    totalLightMana = 30;
    totalDarkMana = 30;
    SaveStats();
}

}  // namespace game
