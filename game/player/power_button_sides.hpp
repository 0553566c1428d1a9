#pragma once
// The left-handed layout: the light power's button moves to the bottom left and the dark power's to
// the bottom right, each keeping its own size and its distance from the corner. Set once as the level
// starts (the choice is made in the main menu's options).

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class RectTransform;
}

namespace game {

class PowerButtonSides : public eng::Component {
public:
    eng::Ref<eng::RectTransform> PowerLight;
    eng::Ref<eng::RectTransform> PowerDark;

    void onStart() override;
};

}  // namespace game
