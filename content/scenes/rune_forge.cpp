/*
 * Builds the rune page beside the store's own page and, directly on the canvas, the overlay for
 * choosing a slot. Prices and names are copied into RuneSystem, widgets are linked to it, and
 * captions are linked to the LanguageManager. Taps travel back into RuneSystem as slot or rune
 * numbers. Those numbers start at 1, while the widget arrays start at 0.
 */
#include "content/scenes/rune_forge.hpp"

#include "content/scenes/menu_pieces.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/audio_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/menu/power_menu.hpp"
#include "game/menu/rune_system.hpp"

#include <array>
#include <string>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;
using Audio = eng::Ref<game::AudioManager>;

namespace {

// The runes that change how the bunny flies come cheap, so a new player tries one early; those that
// pay back in coins or bend the run's rules cost a few runs of crystals.
constexpr std::array<int, game::kRunes> kRuneCosts = {20, 20, 40, 50, 80, 60, 70, 60, 90, 120};

// Entry 0 is the empty slot and 1 to kRunes are the runes, so this table is one longer than
// kRuneCosts. The Mana Rune is kEnglishNames[4], and its price is kRuneCosts[3], 50.
const std::array<const char*, game::kRunes + 1> kEnglishNames = {
    "No Rune",    "Float Rune",  "Fall Rune",     "Magnet Rune",   "Mana Rune",        "Spell Rune",
    "Shield Rune", "Greed Rune", "Merchant Rune", "Destruction Rune", "Unknown Rune"};
// Has to keep the order of the English table, since one index copies both.
const std::array<const char*, game::kRunes + 1> kSpanishNames = {
    "Sin Runa",     "Runa Flotar",   "Runa Caida",       "Runa Magneto",      "Runa Mana",        "Runa Hechizo",
    "Runa escudo",  "Runa Avaricia", "Runa Comerciante", "Runa Destrucción",  "Runa desconocida"};

constexpr float kSlotX = 290;  // the slots' column, from the page's left edge

// Over a slot's name and unequip button, leaving its picture in view; from the page's bottom-left.
eng::Vec2 slotCentre(int slot) { return {kSlotX + 100, slot == 1 ? 650.0f : 390.0f}; }

// An element centred at a point measured from the page's bottom-left corner.
Place fromCorner(eng::Vec2 centre, eng::Vec2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size}; }

}  // namespace

game::RuneSystem& buildRuneForge(eng::Object& store, eng::Object& canvas, game::PowerMEnu& menu,
                                 game::LanguageManager& language, Audio audio) {
    eng::RectTransform& pageRect = ui::makeGroup(store, "Rune Forge Page");
    // The offset comes from PowerMEnu, so the page stays exactly one page width away if that width
    // changes.
    pageRect.setAnchoredPosition({game::PowerMEnu::kPageWidth, 0});
    eng::Object& page = pageRect.gameObject();
    auto& runes = page.add<game::RuneSystem>();
    runes.myPowerShop = &menu;
    // Set before the slots are built, because their icons read it below.
    runes.NoRuneSprite = "sprites/runes/no_rune.svg";
    for (size_t i = 0; i < kRuneCosts.size(); ++i) runes.RuneCosts[i] = kRuneCosts[i];
    for (size_t i = 0; i < kEnglishNames.size(); ++i) {
        runes.RuneNames[i] = kEnglishNames[i];
        runes.Español_RuneNames[i] = kSpanishNames[i];
    }
    // The listeners hold these Refs and test them at each tap, so a tap does nothing once the
    // target is gone.
    eng::Ref<game::RuneSystem> runesRef(&runes);
    eng::Ref<game::PowerMEnu> menuRef(&menu);

    eng::Button& back = ui::makeButton(page, "Back", "Back", Place::at({0, 1}, {40, -36}, {300, 110}));
    // With the pivot in its top left corner, that corner lies 40 right of and 36 below the page's.
    back.gameObject().get<eng::RectTransform>()->pivot = {0, 1};
    addClick(back, audio);
    language.RuneforgeBackButtonText = ui::captionOf(back);
    back.onClick.addListener([menuRef] {
        if (menuRef) menuRef->GoToRuneShop();
    });

    // The slots, with what runes are for.
    eng::Image& slots = ui::makePanel(page, "Slots", fromCorner({kSlotX, 470}, {500, 840}));
    // Centred at (290, 470) and 500 by 840 big, the panel spans x 40 to 540 and y 50 to 890 of the
    // page.
    eng::Object& s = slots.gameObject();
    eng::Text& equipped = ui::makeLabel(s, "Title", "", Place::top({0, -24}, {440, 60}), 40);
    equipped.bold = true;
    equipped.color = kGold;
    language.EquipedRunes = &equipped;
    eng::Text& about = ui::makeLabel(s, "About", "", Place::bottom({0, 100}, {440, 56}), 30);
    about.color = kGold;
    language.RuneStoreDescription = &about;
    eng::Text& about2 = ui::makeLabel(s, "About 2", "", Place::bottom({0, 24}, {440, 80}), 26);
    about2.wrap = true;
    language.RuneStoreDescription2 = &about2;
    for (int slot = 1; slot <= 2; ++slot) {
        // These offsets go with slotCentre. The panel's top is at 890 and a holder is 240 high, so
        // the holders' centres are 890 - 120 - 120 = 650 and 890 - 380 - 120 = 390. Change both
        // places together.
        const float y = slot == 1 ? -120.0f : -380.0f;
        eng::Object& holder = ui::makeGroup(s, "Slot " + std::to_string(slot), Place::top({0, y}, {440, 240})).gameObject();
        eng::Image& icon = ui::makeImage(holder, "Icon", runes.NoRuneSprite, Place::at({0, 0.5f}, {10, 0}, {160, 160}));
        eng::Text& name = ui::makeLabel(holder, "Name", "", Place::centred({100, 40}, {240, 60}), 34);
        name.bold = true;
        eng::Button& unequip = ui::makeButton(holder, "Unequip", "unequip", Place::centred({100, -50}, {240, 90}));
        addClick(unequip, audio);
        // Starts hidden, as the slot starts with the no-rune picture. RuneSystem is given the
        // button's object, so it can switch it.
        unequip.gameObject().setActive(false);
        (slot == 1 ? language.RuneSlot1Unequip : language.RuneSlot2Unequip) = ui::captionOf(unequip);
        (slot == 1 ? runes.RuneSlot1Image : runes.RuneSlot2Image) = &icon;
        (slot == 1 ? runes.RuneSlotName1 : runes.RuneSlotName2) = &name;
        (slot == 1 ? runes.UnequipButtonRune1 : runes.UnequipButtonRune2) = &unequip.gameObject();
        // The slot number is captured by value; a reference would point at a loop variable that is
        // gone by the time of the tap.
        unequip.onClick.addListener([runesRef, slot] {
            if (runesRef) runesRef->UnequipRuneSlot(slot);
        });
    }

    // The ten runes, two rows of five.
    eng::Ref<eng::Text>* names[] = {&language.RuneName1, &language.RuneName2, &language.RuneName3, &language.RuneName4,
                                    &language.RuneName5, &language.RuneName6, &language.RuneName7, &language.RuneName8,
                                    &language.RuneName9, &language.RuneName10};
    // Like the names above, these are the addresses of the manager's separately named links, so
    // the loop can fill them by index. Both lists must stay in rune order.
    eng::Ref<eng::Text>* descriptions[] = {
        &language.RuneDescription1, &language.RuneDescription2, &language.RuneDescription3, &language.RuneDescription4,
        &language.RuneDescription5, &language.RuneDescription6, &language.RuneDescription7, &language.RuneDescription8,
        &language.RuneDescription9, &language.RuneDescription10};
    for (int r = 1; r <= game::kRunes; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        // Five columns 262 apart: rune 1 is at x 730, rune 5 at 1778, and rune 6 starts again at
        // 730 in the lower row.
        const float x = 600 + 130 + static_cast<float>((r - 1) % 5) * 262;
        const float y = r <= 5 ? 690.0f : 260.0f;
        // Made before the card, so it lies behind it. At 262 by 420 against the card's 244 by 402,
        // a rim of 9 shows on each side when it is lit.
        eng::Image& highlight = ui::makeImage(page, "Rune " + std::to_string(r) + " Highlight", "", fromCorner({x, y}, {262, 420}));
        highlight.cornerRadius = 30;
        highlight.color = eng::Color::white();
        runes.RuneSelected[i] = &highlight;
        eng::Image& card = ui::makePanel(page, "Rune " + std::to_string(r), fromCorner({x, y}, {244, 402}));
        eng::Object& c = card.gameObject();
        ui::makeImage(c, "Icon", "sprites/runes/rune_" + std::to_string(r) + ".svg", Place::top({0, -14}, {100, 100}));
        eng::Text& name = ui::makeLabel(c, "Name", "", Place::top({0, -118}, {224, 42}), 28);
        name.bold = true;
        name.color = kGold;
        *names[i] = &name;
        eng::Text& description = ui::makeLabel(c, "Description", "", Place::top({0, -162}, {220, 110}), 21);
        description.wrap = true;
        *descriptions[i] = &description;
        eng::Text& costText = makeCrystalPrice(c, "Cost", Place::bottom({0, 90}, {224, 42}), 28);
        // The link is to the row holding both crystal and number, so switching it acts on the two
        // together.
        runes.CostTexts[i] = costText.gameObject().parent();
        eng::Button& buy = ui::makeButton(c, "Button", "Buy", Place::bottom({0, 18}, {200, 78}));
        addClick(buy, audio);
        runes.BuyEquiButtons[i] = &buy;
        runes.Buy_EquipButtonsText[i] = ui::captionOf(buy);
        eng::Image& lock = ui::makeImage(c, "Locked", "sprites/menu/lock.svg", Place::top({46, -56}, {52, 52}));
        runes.RuneLocked[i] = &lock.gameObject();
        // Passes the rune number, not the index: the button in BuyEquiButtons[6] calls
        // BuyOrEquipButton(7).
        buy.onClick.addListener([runesRef, r] {
            if (runesRef) runesRef->BuyOrEquipButton(r);
        });
    }

    // The chooser: the page dims, and each slot becomes a button.
    eng::Image& chooser = ui::makePanel(canvas, "Rune Slot Chooser", Place::fill());
    // Without its sprite the panel is a flat dark fill, 70% opaque, so the page still shows
    // through.
    chooser.sprite.clear();
    chooser.color = eng::Color{0.05f, 0.04f, 0.12f, 0.7f};
    runes.BGSelect = &chooser;
    for (int slot = 1; slot <= 2; ++slot) {
        // Over the slot's picture, where the page shows it.
        const eng::Vec2 at = slotCentre(slot);
        // The chooser fills the canvas, so page coordinates fit here only while the rune page is
        // the one in view. At 250 wide around x 390, the button spans 265 to 515, clear of the
        // slot's icon, which ends at 240.
        eng::Button& pick = ui::makeButton(chooser.gameObject(), "Slot " + std::to_string(slot), "Select",
                                           fromCorner(at, {250, 110}));
        addClick(pick, audio);
        (slot == 1 ? language.RuneSlot1Select : language.RuneSlot2Select) = ui::captionOf(pick);
        (slot == 1 ? runes.ButtonSelcetRune1 : runes.ButtonSelcetRune2) = &pick.gameObject();
        pick.onClick.addListener([runesRef, slot] {
            if (runesRef) runesRef->SelectRuneSlot(slot);
        });
    }
    eng::Button& cancel = ui::makeButton(chooser.gameObject(), "Back", "Back", Place::bottom({260, 60}, {340, 110}));
    addClick(cancel, audio);
    language.RuneChooserBackButton = ui::captionOf(cancel);
    eng::Ref<eng::Object> chooserRef(&chooser.gameObject());
    // Cancelling only hides the chooser. RuneSystem is not called, so no slot is picked.
    cancel.onClick.addListener([chooserRef] {
        if (chooserRef) chooserRef->setActive(false);
    });
    chooser.gameObject().setActive(false);
    return runes;
}

}  // namespace content
