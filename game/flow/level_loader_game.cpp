#include "game/flow/level_loader_game.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/achievements.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "game/flow/background_loop.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/house_spawner.hpp"
#include "game/flow/scene_loading.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"

#include <cmath>

namespace game {

namespace {

void deactivate(const eng::Ref<eng::Object>& o) {
    if (o) o->setActive(false);
}

// A whole percent the run is saved at.
bool isCheckpointPercent(int p) { return p == 0 || p == 1 || p == 25 || p == 50 || p == 75; }

}  // namespace

float stageTime(int levelCount, int levelIndicator, float authored) {
    if (levelCount == 1) return 10.0f * static_cast<float>(levelIndicator) + 50.0f;
    if (levelCount > 1) return 10.0f * static_cast<float>(levelIndicator) + 100.0f;
    return authored;
}

void LevelLoaderGame::onStart() {
    StopSpawning = false;
    GameStats* stats = GameStats::stats.get();
    if (!stats) eng::log::error("LevelLoaderGame: no GameStats, the stage runs without checkpoints");
    if (stats) stats->isInStore = false;
    if (!cha) cha = world().findComponent<game::character>();
    if (!cha) eng::log::warn("LevelLoaderGame: no character in the scene");

    if (stats) levelTime = stageTime(stats->LevelCount, stats->LevelIndicator, levelTime);
    // The final battle is one fight with no store after it: its end is the boss's, never the timer's,
    // which would switch its spawners off, make the character untouchable and load a store.
    const GameManager* manager = world().findComponent<GameManager>(true);
    finalBoss_ = manager && manager->FinalBoss;
    const bool timerHidden = finalBoss_ || (stats && stages::isBossStage(stats->LevelCount));
    if (timerHidden && TimerSlider) TimerSlider->gameObject().setActive(false);
    if (!finalBoss_) startSequence(loadloader());

    if (stats) {
        if (stats->RunInProgress) {
            levelcountdown = stats->SavedLevelPercentage;
            if (cha) cha->SetSavedStats();
        } else {
            stats->HealToFull();
            stats->SaveStats();
        }
        // A continued run starts where it was saved; only a fresh stage gets the portal boost's head start.
        if (stats->RunInProgressPortalBoost)
            stats->RunInProgressPortalBoost = false;
        else
            levelcountdown = stats->PortalBoost ? levelTime / 3.0f : 0.0f;
        stats->spawnHouse = false;
    }
    if (TimerSlider) TimerSlider->setMaxValue(levelTime);
}

void LevelLoaderGame::update() {
    if (cha && cha->Health > 0) {
        levelcountdown += time().deltaTime();
        if (TimerSlider) TimerSlider->setValue(levelcountdown);
    }
    if (!finalBoss_ && levelcountdown >= levelTime - kSpawnersOffBeforeEnd) switchSpawnersOff();
    takeCheckpoint();
}

void LevelLoaderGame::switchSpawnersOff() {
    deactivate(EnemySpawner1);
    deactivate(EnemySpawner2);
    deactivate(EnemySpawner3);
    deactivate(EnemySpawner4);
    if (!StopSpawning && EnemySpawnerHand) {
        for (const auto& c : EnemySpawnerHand->components()) c->stopAllSequences();
        StopSpawning = true;
    }
    deactivate(EnemySpawnerHand);
    if (cha) cha->endlevel = true;
}

void LevelLoaderGame::takeCheckpoint() {
    // Once the stage is over its time is 0: there is no percentage to save at.
    if (levelTime <= 0) return;
    // A dead character's run is over, and a level being left keeps the run as it was left: a clock
    // stopped inside a checkpoint's percent would otherwise mark the run in progress again each frame.
    if (leavingForMainMenu_ || (cha && cha->Health <= 0)) return;
    GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    const int percent = static_cast<int>(std::floor(levelcountdown / levelTime * 100.0f));
    if (!isCheckpointPercent(percent)) return;
    stats->SavedLevelPercentage = levelcountdown;
    if (cha) stats->SaveCurrentHearts = cha->Health;
    stats->SaveStats();
    // After the save: the first checkpoint frame's file still carries the earlier value.
    stats->RunInProgress = true;
}

bool LevelLoaderGame::timerFull() const {
    if (TimerSlider) return TimerSlider->value() >= levelTime;
    return levelcountdown >= levelTime;
}

eng::Sequence LevelLoaderGame::loadloader() {
    GameStats* stats = GameStats::stats.get();
    if (!stats) co_return;
    if (!stages::isBossStage(stats->LevelCount)) {
        co_await eng::WaitUntil{[this] { return !timeOver && timerFull(); }};
        timeOver = true;
        co_await eng::WaitRealSeconds{kHouseAfterTimeUpRealSeconds};
        if (EndlessHosue) EndlessHosue->spawnhouse();
        levelTime = 0;
        if (GameStats* s = GameStats::stats.get()) s->PortalBoost = false;
    } else {
        co_await eng::WaitUntil{[] { return GameStats::stats && GameStats::stats->bossDead; }};
        co_await eng::WaitRealSeconds{kHouseAfterBossDeathRealSeconds};
        if (EndlessHosue) EndlessHosue->spawnhouse();
        if (GameStats* s = GameStats::stats.get()) {
            s->PortalBoost = false;
            if (cha && cha->Health == cha->NumOfHearts) s->AchivementConditions[achievements::kFlawlessBoss] = true;
            s->BossRewardCollected = false;
        }
    }
    eng::log::info("loading Store");
    startSequence(loadAsyncGame(scenes::kStore));
}

eng::Sequence LevelLoaderGame::loadAsyncGame(std::string_view scene) {
    co_await eng::WaitRealSeconds{1};
    AudioManager::PlayIn(world(), "EndOfLevelSound");
    co_await eng::WaitRealSeconds{1};
    if (EndLevelAnimation) EndLevelAnimation->setActive(true);
    co_await eng::WaitRealSeconds{transitiontime};
    leaveScenery(false);
    startSequence(loadScene(world(), scene, loadingScreen, LoadingSlider));
}

void LevelLoaderGame::leaveScenery(bool forMainMenu) {
    if (backgroundLoopScript) {
        backgroundLoopScript->setEnabled(false);
        if (forMainMenu) world().destroy(*backgroundLoopScript);
    }
    if (Background) world().destroy(*Background);
    if (forMainMenu && character) world().destroy(*character);
}

void LevelLoaderGame::backToMainMenu() {
    leavingForMainMenu_ = true;
    if (cha) cha->LeaveLevel();
    if (GameStats* stats = GameStats::stats.get()) {
        stats->ResetStats();
        stats->RunInProgress = false;
        stats->SaveStats();
    }
    if (loadingScreen) loadingScreen->setActive(true);
    world().clock().timeScale = 1;
    startSequence(loadAsyncMainMenu());
    // Not saved here: the next save carries it.
    if (GameStats* stats = GameStats::stats.get()) stats->CoinTicket = false;
}

void LevelLoaderGame::backtoMainMenuPauseButton() {
    leavingForMainMenu_ = true;
    if (cha) cha->LeaveLevel();
    if (GameStats* stats = GameStats::stats.get()) stats->SaveStats();
    if (loadingScreen) loadingScreen->setActive(true);
    // Leaving ends the pause: while it stood, GameManager would hold game time at 0 through the frames
    // of the load, and the main menu would open frozen.
    GameManager::GameIsPaused = false;
    world().clock().timeScale = 1;
    startSequence(loadAsyncMainMenu());
}

eng::Sequence LevelLoaderGame::loadAsyncMainMenu() {
    co_await eng::WaitRealSeconds{1};
    if (transition) transition->setTrigger("Start");
    co_await eng::WaitRealSeconds{transitiontime};
    leaveScenery(true);
    startSequence(loadScene(world(), scenes::kMainMenu, loadingScreen, LoadingSlider));
    world().clock().timeScale = 1;
}

}  // namespace game
