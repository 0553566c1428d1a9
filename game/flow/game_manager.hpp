#pragma once
// Sets a level scene up for its stage: filters the object pools, lays out the spawners (or brings the
// boss in), tints the HUD's power rarity for the current world, and holds pause and the two volumes.
//
// Start order: the pool filter must run before the pooler fills its pools, and both happen at first
// activation, so the level scene creates GameManager's object before ObjectPooler's.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

#include <string>

namespace eng {
class AudioMixer;
class Button;
class Image;
class Slider;
}  // namespace eng

namespace game {

class character;
class ObjectPooler;

class GameManager : public eng::Component {
public:
    // Stage 1 spawners (upper and lower half), stage 2 spawners, and the boss's parent (stage 3).
    eng::Ref<eng::Object> spawnerUp, SpawnerDown;
    eng::Ref<eng::Object> spawnerUpTwo, spawnerDownTwo, SpawnerMiddle;
    eng::Ref<eng::Object> BossContainer;
    std::string bossName;  // template "Prefabs/" + bossName
    eng::Ref<eng::Object> ProgressBar;
    eng::Ref<eng::Image> PowerRarity;
    eng::Ref<character> cha;
    eng::Color darkcolor = eng::Color::white();
    eng::Color lightColor = eng::Color::white();
    eng::Ref<eng::Button> ThePauseButton;
    eng::Ref<eng::Object> StartAnimationUi, StartAnimation;
    bool FinalBoss = false;
    eng::Ref<ObjectPooler> myObjectPooler;

    // The level is paused; it keeps its value across scenes until the next level's start clears it.
    static inline bool GameIsPaused = false;
    eng::Ref<eng::Slider> MusicSlider, SoundSlider;
    eng::AudioMixer* audioMixer = nullptr;  // the world's mixer when left empty

    void PauseButton();
    void ResumeButton();
    void SetMusicVolume(float Musicvolume);
    void SetSoundVolume(float Audiovolume);

    void onStart() override;
    void update() override;

    // Seconds before the opening animations go, and real seconds before the pause button works.
    static constexpr float kStartAnimationSeconds = 5.0f;
    static constexpr float kPauseLockRealSeconds = 5.0f;

private:
    eng::Sequence DestroyStartingAnimations();
    eng::Sequence WaitForInteractable();
    void filterPools();
    void layOutStage(int levelCount);
    void tintPowerRarity();
    void applySavedVolumes();
};

}  // namespace game
