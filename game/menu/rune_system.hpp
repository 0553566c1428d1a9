#pragma once
// The rune forge, a page of the crystal store: ten passive runes bought once with crystals, of which
// two can sit in the two slots. A rune sits in one slot at most: its button leaves the list while it is
// equipped and comes back when it is taken off or replaced. A purchase waits for the menu's next save;
// every change of a slot saves at once.
//
// The slot ids come from the save, which is outside input: an id that is no rune empties its slot.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "game/state/rune.hpp"

#include <array>
#include <string>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class PowerMEnu;

inline constexpr int kRunes = 10;

class RuneSystem : public eng::Component {
public:
    std::array<int, kRunes> RuneCosts{};
    // Slot captions: entry 0 for an empty slot, entry r for rune r.
    std::array<std::string, kRunes + 1> RuneNames{};
    std::array<std::string, kRunes + 1> Español_RuneNames{};
    std::array<eng::Ref<eng::Button>, kRunes> BuyEquiButtons{};
    std::array<eng::Ref<eng::Text>, kRunes> Buy_EquipButtonsText{};
    // Price or "owned" of each rune: a label on the object or below it, its first child the crystal icon.
    std::array<eng::Ref<eng::Object>, kRunes> CostTexts{};
    std::array<eng::Ref<eng::Object>, kRunes> RuneLocked{};
    std::array<eng::Ref<eng::Image>, kRunes> RuneSelected{};  // highlight frames
    eng::Ref<eng::Image> RuneSlot1Image;
    eng::Ref<eng::Image> RuneSlot2Image;
    eng::Ref<eng::Text> RuneSlotName1;
    eng::Ref<eng::Text> RuneSlotName2;
    eng::Ref<eng::Object> UnequipButtonRune1;
    eng::Ref<eng::Object> UnequipButtonRune2;
    std::string NoRuneSprite;
    eng::Ref<eng::Image> BGSelect;
    eng::Ref<eng::Object> ButtonSelcetRune1;
    eng::Ref<eng::Object> ButtonSelcetRune2;
    Rune SelectedRuneID = Rune::Default;
    int PreviouslySelectedRune1 = -1;
    int PreviouslySelectedRune2 = -1;
    eng::Ref<PowerMEnu> myPowerShop;  // found in the scene when left empty

    static constexpr eng::Color kSlot1Colour{0.5f, 0.95f, 0.95f, 1};
    static constexpr eng::Color kSlot2Colour{1, 0.77f, 0.2f, 1};
    static constexpr int kCaptionSize = 40;
    static constexpr int kSpanishCaptionSize = 25;

    void onStart() override;
    void update() override;

    // The rune buttons, 1 to 10: buys the rune, or opens the slot chooser once it is bought.
    void BuyOrEquipButton(int runeID);
    // The chooser's slot buttons, 1 or 2.
    void SelectRuneSlot(int RuneSlotID);
    void UnequipRuneSlot(int RuneSlotID);

private:
    struct Slot {
        eng::Ref<eng::Image>& image;
        eng::Ref<eng::Text>& name;
        eng::Ref<eng::Object>& unequip;
        int& previous;
        Rune& rune;
        int& id;
        eng::Color colour;
    };
    Slot slot(int which);
    void showSaved(int which);
    void showChooser(bool on);
    void setSlotName(Slot& s, int rune);
    std::string runeSprite(int rune) const;
    void refreshCaptions();
};

}  // namespace game
