#pragma once
// The main menu's way into a run: start (or new run) begins one, with the run items bought in the
// menu and on a bought start level if there is one; continue resumes the saved run in its level or
// its store. Which buttons show depends on whether a run is in progress.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <string>

namespace eng {
class Slider;
}

namespace game {

class LevelLoaderMainMenu : public eng::Component {
public:
    eng::Ref<eng::Object> loadingScreen;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Object> transition;  // switched on when the menu is left
    float transitiontime = 1.0f;
    eng::Ref<eng::Object> playbuttontransition;
    eng::Ref<eng::Object> StartButton;
    eng::Ref<eng::Object> NewRunButton;
    eng::Ref<eng::Object> ContinueRunButton;

    static constexpr int kExtraHearts = 4;
    static constexpr int kManaJarMana = 30;

    void onStart() override;

    // Start and new run.
    void LoadLevel();
    // Continue.
    void LoadSavedLevel();

private:
    void applyRunItems();
    void leaveFor(std::string scene);
    eng::Sequence leave(std::string scene);
    bool leaving_ = false;
};

}  // namespace game
