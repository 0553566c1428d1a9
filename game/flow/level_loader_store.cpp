/*
 * Records the store visit in the shared GameStats, shows what comes next and advances the run when
 * the player goes on. The preview reads LevelCount as the stage already behind the player;
 * ContinueButton moves that count on and asks CheckLevel for the scene. Both buttons end in
 * leaveFor, whose flag makes the first press final.
 */
#include "game/flow/level_loader_store.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scenes.hpp"
#include "game/core/show.hpp"
#include "game/flow/scene_loading.hpp"
#include "game/localisation/language_manager_store.hpp"
#include "game/state/game_stats.hpp"

#include <algorithm>

namespace game {

void LevelLoaderStore::onStart() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) {
        eng::log::error("LevelLoaderStore: no GameStats, the store previews nothing");
        return;
    }
    stats->isInStore = true;
    // The next stage starts with full hearts.
    stats->SaveCurrentHearts = stats->numOfHearts;
    stats->SaveStats();
    previewNextStage();
}

// Uses GameStats without a test, so it may run only after onStart's null check.
void LevelLoaderStore::previewNextStage() {
    const GameStats& stats = *GameStats::stats;
    eng::Text* number = nullptr;
    if (LevelCountNumber) {
        number = LevelCountNumber->get<eng::Text>();
        if (!number) number = LevelCountNumber->getInChildren<eng::Text>(true);
    }
    auto showNumber = [&](int n) {
        show(LevelCountNumber, true);
        if (number) number->text = std::to_string(n);
        show(BossLevelImage, false);
    };
    // Count 0 previews stage 1 and count 1 previews stage 2. Count 3 means the level is done, so
    // it shows 3 - 2 = 1 with the next level's name. Count 2 falls to the default and shows the
    // boss picture.
    switch (stats.LevelCount) {
        case 0:
        case 1:
            showNumber(stats.LevelCount + 1);
            checkNextLevelName(stats.LevelIndicator);
            break;
        case 3:
            showNumber(stats.LevelCount - 2);
            checkNextLevelName(stats.LevelIndicator + 1);
            break;
        default:
            show(LevelCountNumber, false);
            show(BossLevelImage, true);
            checkNextLevelName(stats.LevelIndicator);
            break;
    }
}

void LevelLoaderStore::checkNextLevelName(int level) {
    if (!LevelName) return;
    int language = GameStats::stats ? GameStats::stats->LanguageSelect : kEnglish;
    // A number that is no language would leave the name blank; the store's table has logged it once.
    if (!isGameLanguage(language)) language = kEnglish;
    // Level 6 is named here because the table is asked only for 1 to 5. The preview gets here from
    // level 5 at count 3, as 5 + 1 = 6. Language 2 shares the text of language 0.
    if (level == 6) {
        if (language == 1)
            LevelName->text = "Exterior de la torre";
        else if (language == 0 || language == 2)
            LevelName->text = "Tower exterior";
        return;
    }
    if (level < 1 || level > 5) return;
    if (!myLanguageManagerS) {
        eng::log::warn("LevelLoaderStore: no store language table for the level name");
        return;
    }
    // A null name leaves the label's present text in place.
    if (const std::string* name = myLanguageManagerS->levelName(level, language)) LevelName->text = *name;
}

void LevelLoaderStore::ContinueButton() {
    if (leaving_) return;
    GameStats* stats = GameStats::stats.get();
    if (!stats) {
        eng::log::error("LevelLoaderStore.ContinueButton: no GameStats");
        return;
    }
    // Cleared before the save, so the menu's continue opens the level and not this store.
    stats->isInStore = false;
    // Raised ahead of the calls below, so the level check, the backup and the save work from the
    // next stage: leaving at count 1 stores stage 2.
    stats->LevelCount += 1;
    stats->CheckLevelIndicator();
    stats->SaveLevelBackUp();
    stats->SavedLevelPercentage = 0;
    stats->SaveStats();
    std::string next = stats->CheckLevel();
    // The record never drops: with level 4 reached, a run on level 2 leaves it at 4.
    stats->LevelReached = std::max(stats->LevelReached, stats->LevelIndicator);
    leaveFor(std::move(next));
}

void LevelLoaderStore::GoToMainMenu() {
    if (leaving_) return;
    // isInStore is still true here, so the menu's continue comes back to the store.
    if (GameStats* stats = GameStats::stats.get()) stats->SaveStats();
    leaveFor(std::string(scenes::kMainMenu));
}

void LevelLoaderStore::leaveFor(std::string scene) {
    // A second tap before the load would advance the run a second stage.
    leaving_ = true;
    show(transition, true);
    startSequence(leave(std::move(scene)));
}

eng::Sequence LevelLoaderStore::leave(std::string scene) {
    co_await eng::WaitRealSeconds{transitiontime};
    startSequence(loadScene(world(), scene, loadingScreen, slider));
}

}  // namespace game
