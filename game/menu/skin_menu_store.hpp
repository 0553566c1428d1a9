#pragma once
// The skin page of the main menu: twenty skins, each with its lock until it is usable, a preview of
// the skin chosen and of the two worn, one button for each world and a buy button for the five skins
// sold for crystals.
//
// The top button and preview stand for the world above the line (the normal world), the bottom ones
// for the mirrored world below it: topSkinID is what the character wears above the line.
//
// A purchase saves at once; a worn-skin choice reaches the file with the menu's next save (the timed
// reward's tick, every second).

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "game/core/skins.hpp"

#include <array>
#include <string>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class PowerMEnu;

class SkinMenuStore : public eng::Component {
public:
    std::array<std::string, skins::kSkinCount> SkinIcons{};
    // Entry n - 1 for skin n (skin 0 has no lock).
    std::array<eng::Ref<eng::Object>, skins::kSkinCount - 1> LockedSkins{};
    // The price tags of skins 1, 10, 15, 18 and 19.
    std::array<eng::Ref<eng::Object>, 5> prices{};
    int SelectedSkinID = 0;
    eng::Ref<eng::Image> selectdisplayimage;
    eng::Ref<eng::Image> SkinTopPreview;
    eng::Ref<eng::Image> SkinBotPreview;
    eng::Ref<eng::Button> buttonTop;
    eng::Ref<eng::Button> buttonBot;
    eng::Ref<eng::Button> buybutton;
    eng::Ref<eng::Text> unlockedText;
    eng::Ref<eng::Text> UnlockDescription;
    eng::Ref<eng::Text> CrystalCounter;
    eng::Ref<PowerMEnu> myPowerMenu;

    void onStart() override;
    void update() override;

    void SelectSkin(int SkinID);
    void confirmSkinTop();
    void confirmSkinBot();
    void BuySkin();
    void BackFromSkinMenu();

private:
    void refreshPreviews();
    void refreshLocks();
    void showUnlocked(bool unlocked);
    void write(const eng::Ref<eng::Text>& label, const char* english, const char* spanish, int language);
};

}  // namespace game
