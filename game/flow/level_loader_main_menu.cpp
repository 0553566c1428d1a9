/*
 * Turns a menu press into a prepared run and one scene load. Both entries test leaving_, write the
 * run's fields into the shared GameStats and pass a scene name to leaveFor, which shows the
 * curtain and starts the wait before the load. A new run is saved in applyRunItems, after its
 * fields are reset; a continued one takes its position from the saved fields.
 */
#include "game/flow/level_loader_main_menu.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/scenes.hpp"
#include "game/core/show.hpp"
#include "game/flow/scene_loading.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

// A run that begins on a bought level waits in its first store.
constexpr const char* kStartStoreScene = "store";

// Logs which operation found no stats; callers must handle the null it then returns.
GameStats* state(const char* operation) {
    GameStats* s = GameStats::stats.get();
    if (!s) eng::log::error(std::string("LevelLoaderMainMenu.") + operation + ": no GameStats");
    return s;
}

}  // namespace

void LevelLoaderMainMenu::onStart() {
    GameStats* stats = state("start");
    // Missing stats count as no run, so only the start button shows.
    const bool runInProgress = stats && stats->canContinueRun();
    show(StartButton, !runInProgress);
    show(NewRunButton, runInProgress);
    show(ContinueRunButton, runInProgress);
    if (stats) stats->SaveStats();
    show(transition, false);
}

void LevelLoaderMainMenu::LoadLevel() {
    if (leaving_) return;
    GameStats* stats = state("LoadLevel");
    if (!stats) return;
    if (!stats->LevelBought) {
        stats->SavedLevelPercentage = 0;
        stats->ResetStats();
        // Copied after the reset, so the saved position is that of the new run and not the old
        // one.
        stats->SavedLevelIndicator = stats->LevelIndicator;
        stats->SavedLevelCount = stats->LevelCount;
        stats->RunInProgressPortalBoost = false;
        stats->SavedLevelPercentage = 0;
        stats->RunInProgress = false;
        applyRunItems();
        leaveFor(std::string(scenes::levelScene(1)));
        return;
    }
    // Read before the id goes back to 1 below, which would lose the bought level.
    const int level = stats->leveBoughtID;
    stats->ResetStats();
    stats->SavedLevelPercentage = 0;
    stats->LevelIndicator = level;
    // Count 0 is the store ahead of the first stage: the store's continue adds 1 and so leads to
    // stage 1.
    stats->LevelCount = 0;
    stats->SavedLevelIndicator = level;
    stats->SavedLevelCount = 0;
    stats->LevelBought = false;
    stats->leveBoughtID = 1;
    stats->RunInProgressPortalBoost = false;
    stats->SavedLevelPercentage = 0;
    stats->RunInProgress = false;
    stats->coins = static_cast<float>(stats->LevelBoughtCoins);
    applyRunItems();
    stats->CheckLevel();
    leaveFor(kStartStoreScene);
}

// Needs GameStats, which LoadLevel has checked, and must follow ResetStats so the extras add to
// the reset values. Each flag is cleared as its item is applied, so an item serves one run. The
// closing save also stores the fields LoadLevel has set.
void LevelLoaderMainMenu::applyRunItems() {
    GameStats& stats = *GameStats::stats;
    if (stats.ExtraHearts) {
        stats.numOfHearts += kExtraHearts;
        // Heals after the maximum has gone up, so the added hearts count too.
        stats.HealToFull();
        stats.ExtraHearts = false;
    }
    if (stats.ManaJar) {
        stats.totalDarkMana += kManaJarMana;
        stats.totalLightMana += kManaJarMana;
        stats.ManaJar = false;
    }
    stats.SaveStats();
}

void LevelLoaderMainMenu::LoadSavedLevel() {
    if (leaving_) return;
    GameStats* stats = state("LoadSavedLevel");
    if (!stats || !stats->canContinueRun()) return;
    const bool inStore = stats->isInStore;
    stats->LevelIndicator = stats->SavedLevelIndicator;
    stats->LevelCount = stats->SavedLevelCount;
    stats->CheckLevelIndicator();
    stats->CheckSavedPowers();
    // LevelLoaderGame takes this flag as the sign to keep the saved time; without it the clock
    // would restart at 0 or at the boost's third of the stage.
    stats->RunInProgressPortalBoost = true;
    stats->LoadingSavedLevel = true;
    // Nothing is saved: the file already holds the run as it was left.
    leaveFor(inStore ? std::string(scenes::kStore) : stats->CheckLevel());
}

void LevelLoaderMainMenu::leaveFor(std::string scene) {
    // A second tap while the curtain closes would start the run (and its load) twice.
    leaving_ = true;
    show(transition, true);
    AudioManager::PlayIn(world(), "TransitionSound");
    startSequence(leave(std::move(scene)));
}

eng::Sequence LevelLoaderMainMenu::leave(std::string scene) {
    co_await eng::WaitRealSeconds{transitiontime};
    show(playbuttontransition, false);
    startSequence(loadScene(world(), scene, loadingScreen, slider));
}

}  // namespace game
