#pragma once
// The details of one run item in the crystal store: its picture, name, description and price, and the
// buy button. Names and descriptions come from the main menu's language table, in English or Spanish;
// in French they keep what they showed.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <array>
#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class LanguageManager;
class PowerMEnu;

class PowerUpInfoDisplay : public eng::Component {
public:
    int CurrentPowerUp = 1;
    std::array<std::string, 5> PowerUpsSprites{};  // by run item id - 1
    eng::Ref<eng::Image> PowerUpImage;
    eng::Ref<eng::Text> PowerUpName;
    eng::Ref<eng::Text> PowerUpDescription;
    eng::Ref<eng::Text> Cost;
    eng::Ref<LanguageManager> languageManager;  // found in the scene when left empty
    eng::Ref<PowerMEnu> powerMenu;

    void onStart() override;
    // The run item buttons, 1 to 5.
    void DisplayPowerUp(int PowerUpID);
    void BuyPowerUp();
};

}  // namespace game
