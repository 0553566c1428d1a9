#pragma once
// The store's way on: at its start it marks the run as in a store, saves, and previews the next stage
// (its number, or the boss picture, and the level's name); continue advances the run to that stage and
// loads its level; the main-menu button keeps the run for the menu's continue.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <string>

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace game {

class LanguageManagerStore;

class LevelLoaderStore : public eng::Component {
public:
    float transitiontime = 1.0f;
    eng::Ref<eng::Object> loadingScreen;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Object> LevelCountNumber;  // its label (on it or below it) shows the next stage's number
    eng::Ref<eng::Object> BossLevelImage;
    eng::Ref<LanguageManagerStore> myLanguageManagerS;
    eng::Ref<eng::Text> LevelName;
    int SceneIndex = 0;  // authored, not used: the next scene goes by name
    // Switched on when the store is left, so the player sees the scene change begin.
    eng::Ref<eng::Object> transition;

    void onStart() override;

    // The name of `level` into LevelName in the language of the save; other levels leave it as it is.
    void checkNextLevelName(int level);
    void ContinueButton();
    void GoToMainMenu();

private:
    void previewNextStage();
    void leaveFor(std::string scene);
    eng::Sequence leave(std::string scene);
    bool leaving_ = false;
};

}  // namespace game
