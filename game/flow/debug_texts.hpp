#pragma once
// A developer's read-out on the HUD: the ids and names of the run's two powers and what each cast costs.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace eng {
class Text;
}

namespace game {

class ManaHandle;

class DebugTexts : public eng::Component {
public:
    eng::Ref<eng::Text> PowerDarkText, PowerLightText;
    eng::Ref<eng::Text> LightManaCostText, DarkManaCostText;
    eng::Ref<ManaHandle> mana;

    void onStart() override;
    void update() override;
};

}  // namespace game
