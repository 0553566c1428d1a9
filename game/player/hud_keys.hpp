#pragma once
// A level's keys and controller buttons, on the HUD's own controls: the left and right actions press
// the power button on that side of the screen (held for as long as the key or trigger is, so a beam
// lasts), pause taps the pause button, or the pause menu's resume while it shows. They press where a
// finger would, so whatever a finger cannot do now (a greyed-out button, a silenced power) the keys
// cannot either.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Button;
class RectTransform;
}  // namespace eng

namespace game {

class HudKeys : public eng::Component {
public:
    eng::Ref<eng::RectTransform> PowerLight;
    eng::Ref<eng::RectTransform> PowerDark;
    eng::Ref<eng::Button> PauseButton;
    eng::Ref<eng::Button> ResumeButton;
    eng::Ref<eng::Object> PauseMenu;

    void update() override;

private:
    struct Side {
        bool held = false;
        eng::Vec2 at;
    };
    void press(Side& side, int64_t pointer, bool left, bool down);
    void togglePause();
    Side left_, right_;
};

}  // namespace game
