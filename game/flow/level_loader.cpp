/*
 * Runs a stage on a clock that counts up and spawns the end house when the timer fills or, on a
 * boss stage, when the boss is dead. onStart starts the watcher, which waits while update advances
 * levelcountdown and copies it to the slider the watcher reads. Leaving is separate: the public
 * operations start sequences that wait in real time, so a stopped game clock does not hold them
 * up, and then hand over to loadScene.
 */
#include "game/flow/level_loader.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stages.hpp"
#include "game/flow/house_spawner.hpp"
#include "game/flow/scene_loading.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void LevelLoader::onStart() {
    if (!cha) cha = world().findComponent<character>();
    startSequence(watchForEnd());
    const GameStats* stats = GameStats::stats.get();
    // The boost starts the clock at 50, so the spawners stop after 40 s instead of 90 and, with
    // the default levelTime of 100, the timer fills after 50 s.
    levelcountdown = stats && stats->PortalBoost ? kPortalBoostStart : 0.0f;
}

void LevelLoader::update() {
    // This variant's timer also runs while the character has no hearts.
    levelcountdown += time().deltaTime();
    if (TimerSlider) TimerSlider->setValue(levelcountdown);
    if (levelcountdown >= kSpawnersOffAt) {
        for (auto* s : {&EnemySpawner1, &EnemySpawner2, &EnemySpawnerHand})
            if (*s) (*s)->setActive(false);
    }
}

// The slider's value decides when there is one. Nothing here sets its maximum, so its authored
// range has to reach levelTime.
bool LevelLoader::timerFull() const {
    if (TimerSlider) return TimerSlider->value() >= levelTime;
    return levelcountdown >= levelTime;
}

eng::Sequence LevelLoader::watchForEnd() {
    const GameStats* stats = GameStats::stats.get();
    if (stats && stages::isBossStage(stats->LevelCount)) {
        // Reads the static again at each check instead of the pointer taken above, so while there
        // are no stats it just keeps waiting.
        co_await eng::WaitUntil{[] { return GameStats::stats && GameStats::stats->bossDead; }};
        co_await eng::WaitRealSeconds{kHouseAfterBossDeathRealSeconds};
    } else {
        co_await eng::WaitUntil{[this] { return timerFull(); }};
        co_await eng::WaitRealSeconds{kHouseAfterTimeUpRealSeconds};
    }
    if (EndlessHosue) EndlessHosue->spawnhouse();
}

void LevelLoader::LoadLevel(int SceneIndex) {
    if (transition) transition->setTrigger("Start");
    AudioManager::PlayIn(world(), "TransitionSound");
    startSequence(loadAfterTransition(SceneIndex));
}

eng::Sequence LevelLoader::loadAfterTransition(int SceneIndex) {
    co_await eng::WaitRealSeconds{transitiontime};
    if (playbuttontransition) playbuttontransition->setActive(false);
    startSequence(loadScene(world(), SceneIndex, loadingScreen, slider, true));
}

void LevelLoader::changelevel() { startSequence(changeLevelAfterTransition(scenes::kMainMenuIndex)); }

eng::Sequence LevelLoader::changeLevelAfterTransition(int SceneIndex) {
    eng::log::info("gameChangeInitiated");
    co_await eng::WaitRealSeconds{1};
    if (transition) transition->setTrigger("Start");
    co_await eng::WaitRealSeconds{transitiontime};
    startSequence(loadScene(world(), SceneIndex, loadingScreen, slider, true));
    // Only the way back to the intro sets the time scale again; the scene change itself keeps it.
    if (SceneIndex == scenes::kIntroIndex) world().clock().timeScale = 1;
}

void LevelLoader::backToMainMenu() {
    if (loadingScreen) loadingScreen->setActive(true);
    // The intro's index, unlike the one changelevel passes, makes the sequence set the time scale
    // to 1 again once the load has started.
    startSequence(changeLevelAfterTransition(scenes::kIntroIndex));
    world().clock().timeScale = 1;
}

}  // namespace game
