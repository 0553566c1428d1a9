#pragma once
// The stats tab: the character as it leaves the store (hearts, both mana capacities, the two powers it
// carries) and the details of either power on a tap.

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <string>
#include <vector>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

struct Power;

class StoreStats : public eng::Component {
public:
    int Health = 0;
    int NumOfHearts = 0;
    // Each with an animator that has the flag "Full".
    std::vector<eng::Ref<eng::Object>> hearts;
    eng::Ref<eng::Text> lightManaNumber;
    eng::Ref<eng::Text> DarkManaNumber;
    eng::Ref<eng::Object> LightManaPower;
    eng::Ref<eng::Object> DarkManaPower;
    eng::Ref<eng::Image> LightPowerRarity;
    eng::Ref<eng::Image> DarkPowerRarity;
    eng::Ref<eng::Image> PowerImage;
    eng::Ref<eng::Text> PowerName;
    eng::Ref<eng::Text> Manacost;
    eng::Ref<eng::Text> PowerDamage;
    eng::Ref<eng::Text> powerDescription;
    eng::Ref<eng::Image> RarityColor;
    eng::Ref<eng::Text> RarityLevel;
    std::string FullHeart;   // carried, not used: the hearts' animators draw them
    std::string EmptyHeart;

    void onStart() override;
    void update() override;

    void LightPowerButton();
    void DarkPowerButton();

private:
    void showDetails(const Power* power, bool dark);
    eng::Ref<eng::Button> lightButton_;
    eng::Ref<eng::Button> darkButton_;
    const Power* shownLight_ = nullptr;
    const Power* shownDark_ = nullptr;
};

}  // namespace game
