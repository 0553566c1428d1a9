#pragma once
// The stage controller: the stage's timer and checkpoints, the spawners' switch-off seven seconds before
// the time is up, and the end-of-stage watcher that spawns the end house and loads the store (or, from
// the death screen and the pause menu, the main menu).
//
// Start order: the level scene creates the character's object before this one, so the character's
// start-up (full hearts) has run when a resumed run hands it the saved hearts.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <string_view>

namespace eng {
class Animator;
class Slider;
}  // namespace eng

namespace game {

class backgroundLoop;
class character;
class HouseSpawner;

class LevelLoaderGame : public eng::Component {
public:
    eng::Ref<eng::Object> loadingScreen;
    eng::Ref<eng::Slider> LoadingSlider;
    eng::Ref<eng::Object> EndLevelAnimation;
    eng::Ref<eng::Animator> transition;
    eng::Ref<eng::Object> EnemySpawner1, EnemySpawner2, EnemySpawner3, EnemySpawner4;
    eng::Ref<eng::Object> EnemySpawnerHand;
    eng::Ref<eng::Object> Background;
    eng::Ref<HouseSpawner> EndlessHosue;
    eng::Ref<game::character> cha;
    eng::Ref<eng::Object> character;  // the character's object
    float transitiontime = 1.0f;
    float levelTime = 60.0f;
    float levelcountdown = 0;
    eng::Ref<eng::Slider> TimerSlider;
    bool timeOver = false;
    eng::Ref<backgroundLoop> backgroundLoopScript;
    bool StopSpawning = false;

    // Seconds before the end at which the spawners stop; the real-time waits of the stage's end.
    static constexpr float kSpawnersOffBeforeEnd = 7.0f;
    static constexpr float kHouseAfterTimeUpRealSeconds = 1.0f;
    static constexpr float kHouseAfterBossDeathRealSeconds = 5.0f;

    void backToMainMenu();
    void backtoMainMenuPauseButton();

    void onStart() override;
    void update() override;

private:
    void setStageTime(int levelCount, int levelIndicator);
    void switchSpawnersOff();
    void takeCheckpoint();
    bool timerFull() const;
    eng::Sequence loadloader();
    eng::Sequence loadAsyncGame(std::string_view scene);
    eng::Sequence loadAsyncMainMenu();
    // Stops the scroller and takes the scenery down before the next scene loads; leaving for the main
    // menu also removes the scroller and the character.
    void leaveScenery(bool forMainMenu);
    bool leavingForMainMenu_ = false;
    bool finalBoss_ = false;  // GameManager.FinalBoss: no timed end
};

// Stage time of stage 1 and 2 of a level; stage 3 keeps the stage 2 time (its timer is hidden).
// Other stage counts leave the authored time.
float stageTime(int levelCount, int levelIndicator, float authored);

}  // namespace game
