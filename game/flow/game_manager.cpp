/*
 * Prepares a level in onStart and afterwards keeps the pause and the power tint up to date each
 * frame. The stage count and the two powers come from the shared run statistics; without them no
 * pool is filtered and no stage is laid out. Pause lives in two places, the static flag and the
 * clock's time scale, which the buttons change together.
 */
#include "game/flow/game_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/show.hpp"
#include "game/core/stages.hpp"
#include "game/flow/volume_settings.hpp"
#include "game/player/character.hpp"
#include "game/core/object_pooler.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

// Id 0 stands for having no power in that slot.
int powerId(const Power* p) { return p ? p->id : 0; }

}  // namespace

void GameManager::onStart() {
    filterPools();
    startSequence(DestroyStartingAnimations());

    // The flag is static, so a level left while paused would otherwise have update() stop the next
    // one.
    GameIsPaused = false;
    if (ThePauseButton) ThePauseButton->interactable = false;
    if (!cha) cha = world().findComponent<character>();
    if (!cha) eng::log::warn("GameManager: no character in the scene");

    // Colours are taken before the first tint below; a missing power keeps the authored colour.
    if (const GameStats* stats = GameStats::stats.get()) {
        if (stats->powerDark) darkcolor = stats->powerDark->rarityColor;
        if (stats->powerLight) lightColor = stats->powerLight->rarityColor;
    }
    world().clock().timeScale = 1;
    tintPowerRarity();
    startSequence(WaitForInteractable());
    applySavedVolumes();

    if (const GameStats* stats = GameStats::stats.get()) layOutStage(stats->LevelCount);
    // Hides the bar whichever branch the layout took.
    if (FinalBoss) show(ProgressBar, false);
}

void GameManager::filterPools() {
    myObjectPooler = world().findComponent<ObjectPooler>(true);
    if (!myObjectPooler) {
        eng::log::warn("GameManager: no ObjectPooler in the scene, no pool is filtered");
        return;
    }
    const GameStats* stats = GameStats::stats.get();
    if (!stats) return;
    myObjectPooler->ApplyStageFilter(stats->LevelCount, powerId(stats->powerLight), powerId(stats->powerDark));
}

void GameManager::layOutStage(int levelCount) {
    // With FinalBoss set, stage 1 falls through to the boss test. A count that matches no branch
    // leaves the scene as authored.
    if (levelCount == 1 && !FinalBoss) {
        show(spawnerUp, true);
        show(SpawnerDown, true);
        show(spawnerUpTwo, false);
        show(spawnerDownTwo, false);
        show(SpawnerMiddle, false);
        show(BossContainer, false);
    } else if (levelCount == 2) {
        show(spawnerUp, false);
        show(SpawnerDown, false);
        show(spawnerUpTwo, true);
        show(spawnerDownTwo, true);
        show(SpawnerMiddle, true);
        show(BossContainer, false);
    } else if (stages::isBossStage(levelCount)) {
        for (auto* s : {&spawnerUp, &SpawnerDown, &spawnerUpTwo, &spawnerDownTwo, &SpawnerMiddle}) show(*s, false);
        show(ProgressBar, false);
        show(BossContainer, true);
        // The container is shown first, so the boss is created under an active parent.
        eng::Object* boss = world().instantiate("Prefabs/" + bossName, {}, {}, BossContainer.get());
        if (boss) {
            boss->setLocalPosition({0, 0, 0});
            world().prepare(*boss);  // its attacks wait inactive; their first showing then costs nothing
        }
    }
}

void GameManager::update() {
    // Repeated every frame, so a time scale changed elsewhere during a pause does not last.
    if (GameIsPaused) world().clock().timeScale = 0;
    tintPowerRarity();
}

void GameManager::tintPowerRarity() {
    if (PowerRarity && cha) PowerRarity->color = cha->top ? darkcolor : lightColor;
}

eng::Sequence GameManager::DestroyStartingAnimations() {
    co_await eng::WaitSeconds{kStartAnimationSeconds};
    if (StartAnimation) world().destroy(*StartAnimation);
    if (StartAnimationUi) world().destroy(*StartAnimationUi);
}

eng::Sequence GameManager::WaitForInteractable() {
    // Real seconds, so the lock ends on time whatever the time scale is.
    co_await eng::WaitRealSeconds{kPauseLockRealSeconds};
    if (ThePauseButton) ThePauseButton->interactable = true;
}

// --- pause ---

void GameManager::PauseButton() {
    world().clock().timeScale = 0;
    GameIsPaused = true;
}

void GameManager::ResumeButton() {
    world().clock().timeScale = 1;
    // Without clearing the flag, the next update() would set the time scale back to 0.
    GameIsPaused = false;
}

// --- volumes ---

void GameManager::applySavedVolumes() {
    if (!audioMixer) audioMixer = worldMixer(world());
    // The qualifier is needed because the member of the same name hides the free function.
    game::applySavedVolumes(audioMixer, MusicSlider.get(), SoundSlider.get());
}

void GameManager::SetMusicVolume(float Musicvolume) { setMusicVolume(audioMixer, Musicvolume); }

void GameManager::SetSoundVolume(float Audiovolume) { setSoundVolume(audioMixer, Audiovolume); }

}  // namespace game
