#pragma once
// The main menu's own start: game time runs again (a level may have been left paused), and the
// first-start language prompt shows until a language has been chosen once. It must start before the
// menu's LanguageManager, whose start marks the saved language as chosen. It also keeps the crystal
// counter up to date.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <string>

namespace eng {
class Text;
}

namespace game {

class MenuGameManager : public eng::Component {
public:
    eng::Ref<eng::Object> InitialSelectLanguage;  // the first-start language panel
    eng::Ref<eng::Text> Crystalcounter;
    float Crystals = 0;  // as last shown

    void onStart() override;
    void update() override;
    // The prompt's confirm button closes it.
    void closelanguageSelect();
};

}  // namespace game
