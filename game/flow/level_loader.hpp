#pragma once
// The older, fixed-time stage controller: the spawners stop at 90 s whatever the stage, and its
// watcher only spawns the end house; leaving the level goes through its own operations.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace eng {
class Animator;
class Slider;
}  // namespace eng

namespace game {

class character;
class HouseSpawner;

class LevelLoader : public eng::Component {
public:
    eng::Ref<eng::Object> loadingScreen;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Animator> transition;
    float transitiontime = 1.0f;
    float levelTime = 100.0f;
    float levelcountdown = 0;
    eng::Ref<eng::Object> playbuttontransition;
    eng::Ref<HouseSpawner> EndlessHosue;
    eng::Ref<character> cha;
    // The Library's boss: the Wyrm raises GameStats.bossDead together with its own BossDead, and the
    // watcher reads that flag, so this link only has to say a boss is there.
    eng::Ref<eng::Object> bossWyrm;
    eng::Ref<eng::Object> EnemySpawner1, EnemySpawner2, EnemySpawnerHand;
    eng::Ref<eng::Slider> TimerSlider;

    static constexpr float kSpawnersOffAt = 90.0f;
    static constexpr float kPortalBoostStart = 50.0f;
    static constexpr float kHouseAfterTimeUpRealSeconds = 1.0f;
    static constexpr float kHouseAfterBossDeathRealSeconds = 3.0f;

    void LoadLevel(int SceneIndex);
    void changelevel();
    void backToMainMenu();

    void onStart() override;
    void update() override;

private:
    eng::Sequence watchForEnd();
    eng::Sequence loadAfterTransition(int SceneIndex);
    eng::Sequence changeLevelAfterTransition(int SceneIndex);
    bool timerFull() const;
};

}  // namespace game
