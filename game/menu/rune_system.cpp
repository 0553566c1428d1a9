/*
 * Sells runes and puts them into two slots, keeping the saved state and the widgets in step. Both
 * slots share one code path: slot() bundles references to the widgets, the saved fields and the
 * colour of one slot, and the other methods work on that bundle. Equipping takes two steps, with
 * SelectedRuneID carrying the rune from BuyOrEquipButton to SelectRuneSlot. Captions and costs are
 * rewritten every frame from the stats, so a purchase need not touch them itself.
 */
#include "game/menu/rune_system.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/show.hpp"
#include "game/localisation/label_table.hpp"
#include "game/menu/power_menu.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

bool isRune(int id) { return id >= 1 && id <= kRunes; }

template <class T>
void showOf(const eng::Ref<T>& c, bool on) {
    if (c) c->gameObject().setActive(on);
}

eng::Text* labelOn(const eng::Ref<eng::Object>& o) { return o ? o->getInChildren<eng::Text>(true) : nullptr; }

}  // namespace

// Most members of the result are references, so writing s.id or s.rune changes GameStats directly,
// and s.previous changes this component. GameStats::stats must exist before the call. Any number
// other than 1 yields slot 2, so callers check the range first.
RuneSystem::Slot RuneSystem::slot(int which) {
    GameStats& s = *GameStats::stats;
    if (which == 1)
        return {RuneSlot1Image, RuneSlotName1, UnequipButtonRune1, PreviouslySelectedRune1, s.Rune1, s.Rune1ID, kSlot1Colour};
    return {RuneSlot2Image, RuneSlotName2, UnequipButtonRune2, PreviouslySelectedRune2, s.Rune2, s.Rune2ID, kSlot2Colour};
}

std::string RuneSystem::runeSprite(int rune) const {
    const auto& sprites = GameStats::stats->runeSprites;
    // Gives an empty name for an id that is no rune, or when the sprite list is shorter than the
    // rune count.
    if (!isRune(rune) || static_cast<size_t>(rune) > sprites.size()) return {};
    return "sprites/" + sprites[static_cast<size_t>(rune - 1)] + ".svg";
}

void RuneSystem::setSlotName(Slot& s, int rune) {
    const int language = GameStats::stats->LanguageSelect;
    if (!s.name || !isGameLanguage(language)) return;
    const auto& names = language == kSpanish ? Español_RuneNames : RuneNames;
    // Entry 0 is the empty slot's caption, so the rune id is the index here without the usual
    // minus one.
    s.name->text = names[static_cast<size_t>(isRune(rune) ? rune : 0)];
}

void RuneSystem::onStart() {
    // All frames go dark first; showSaved() below lights those of the equipped runes again.
    for (auto& frame : RuneSelected) showOf(frame, false);
    if (!myPowerShop) myPowerShop = world().findComponent<PowerMEnu>();
    if (!GameStats::stats) {
        eng::log::warn("RuneSystem: no GameStats, the forge shows nothing bought");
        return;
    }
    GameStats& stats = *GameStats::stats;
    const int language = stats.LanguageSelect;
    const bool en = language != kSpanish;
    for (int r = 1; r <= kRunes; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        const bool bought = stats.UnlockedRunes[i];
        if (bought) {
            if (isGameLanguage(language)) {
                setText(Buy_EquipButtonsText[i].get(), en ? "Equip" : "Equipar");
                setText(labelOn(CostTexts[i]), en ? "owned" : "Comprado");
            }
            // The first child is the crystal icon, which has no place beside "owned".
            if (CostTexts[i] && CostTexts[i]->child(0)) CostTexts[i]->child(0)->setActive(false);
            show(RuneLocked[i], false);
        } else {
            if (isGameLanguage(language)) setText(Buy_EquipButtonsText[i].get(), en ? "Buy" : "Comprar");
            show(RuneLocked[i], true);
        }
    }
    showSaved(1);
    showSaved(2);
    refreshCaptions();
}

void RuneSystem::showSaved(int which) {
    Slot s = slot(which);
    // Id 0 is a valid empty slot and passes without a warning. An id such as 11 is no rune: id and
    // rune are both reset in the stats, before the id can serve as an array index.
    if (s.id != 0 && !isRune(s.id)) {
        eng::log::warn("RuneSystem: saved rune " + std::to_string(s.id) + " of slot " + std::to_string(which) +
                       " is no rune; the slot is empty");
        s.id = 0;
        s.rune = Rune::Default;
    }
    if (s.id == 0) {
        setSlotName(s, 0);
        return;
    }
    const int rune = s.id;
    const size_t i = static_cast<size_t>(rune - 1);
    if (s.image) s.image->sprite = runeSprite(rune);
    show(s.unequip, true);
    // Kept as a list index, not an id. UnequipRuneSlot() needs it to find the button to bring
    // back, so a slot restored from the save must set it too.
    s.previous = rune - 1;
    showOf(BuyEquiButtons[i], false);
    setSlotName(s, rune);
    if (RuneSelected[i]) {
        RuneSelected[i]->color = s.colour;
        RuneSelected[i]->gameObject().setActive(true);
    }
    eng::log::info(std::string("Rune") + std::to_string(which) + " has" + runeName(static_cast<Rune>(rune)));
}

void RuneSystem::update() { refreshCaptions(); }

// Reads everything from the stats, so a rune bought since the last frame turns from "Buy" to
// "Equip" and its cost to "owned" without a call from the purchase.
void RuneSystem::refreshCaptions() {
    if (!GameStats::stats) return;
    const GameStats& stats = *GameStats::stats;
    // The captions are English and Spanish; French reads the English, as its table does, so an owned
    // rune never keeps a "Buy" from before.
    const int language = stats.LanguageSelect;
    if (!isGameLanguage(language)) return;
    const bool en = language != kSpanish;
    for (int r = 1; r <= kRunes; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        const bool bought = stats.UnlockedRunes[i];
        if (eng::Text* caption = Buy_EquipButtonsText[i].get()) {
            setText(caption, bought ? (en ? "Equip" : "Equipar") : (en ? "Buy" : "Comprar"));
            caption->fontSize = en ? kCaptionSize : kSpanishCaptionSize;
        }
        if (bought) {
            setText(labelOn(CostTexts[i]), en ? "owned" : "Comprado");
            if (CostTexts[i] && CostTexts[i]->child(0)) CostTexts[i]->child(0)->setActive(false);
        } else {
            // A cost of 50 reads "Cost: 50", or "Costo: 50" in Spanish.
            setText(labelOn(CostTexts[i]), (en ? "Cost: " : "Costo: ") + std::to_string(RuneCosts[i]));
        }
    }
}

void RuneSystem::BuyOrEquipButton(int runeID) {
    if (!GameStats::stats || !isRune(runeID)) {
        eng::log::warn("RuneSystem.BuyOrEquipButton: no rune " + std::to_string(runeID));
        return;
    }
    GameStats& stats = *GameStats::stats;
    const size_t i = static_cast<size_t>(runeID - 1);
    if (!stats.UnlockedRunes[i]) {
        // A balance equal to the cost is enough. When short, the store shows its notice and
        // nothing is changed.
        if (stats.crystals < static_cast<float>(RuneCosts[i])) {
            if (myPowerShop) myPowerShop->NotEnoughCrystals();
            return;
        }
        stats.crystals -= static_cast<float>(RuneCosts[i]);
        stats.UnlockedRunes[i] = true;
        show(RuneLocked[i], false);
        // Buying does not equip: the player taps the same button again to open the chooser.
        return;
    }
    showChooser(true);
    SelectedRuneID = static_cast<Rune>(runeID);
    if (RuneSelected[i]) {
        // White marks a rune still waiting for a slot; SelectRuneSlot() recolours the frame with
        // the slot's colour.
        RuneSelected[i]->color = eng::Color::white();
        RuneSelected[i]->gameObject().setActive(true);
    }
}

void RuneSystem::showChooser(bool on) {
    showOf(BGSelect, on);
    show(ButtonSelcetRune1, on);
    show(ButtonSelcetRune2, on);
}

void RuneSystem::SelectRuneSlot(int RuneSlotID) {
    if (RuneSlotID != 1 && RuneSlotID != 2) return;
    // SelectedRuneID starts as Rune::Default, so this check also keeps out a slot tap made before
    // a rune was chosen.
    if (!GameStats::stats || !isRune(static_cast<int>(SelectedRuneID))) return;
    // These references see what UnequipRuneSlot() changes. It has to run before s.previous is
    // overwritten, because that index leads it to the old rune's button. With rune 3 in the slot
    // and rune 7 chosen, the button at index 2 comes back, then previous becomes 6.
    Slot s = slot(RuneSlotID);
    // Whatever sat there goes back to the list first.
    if (s.id != 0) UnequipRuneSlot(RuneSlotID);
    const int rune = static_cast<int>(SelectedRuneID);
    const size_t i = static_cast<size_t>(rune - 1);
    if (s.image) s.image->sprite = runeSprite(rune);
    s.rune = SelectedRuneID;
    s.id = rune;
    showChooser(false);
    showOf(BuyEquiButtons[i], false);
    s.previous = rune - 1;
    setSlotName(s, rune);
    show(s.unequip, true);
    // Saves the new rune. On a replacement the unequip has already saved once with the slot empty.
    GameStats::stats->SaveStats();
    if (RuneSelected[i]) {
        RuneSelected[i]->color = s.colour;
        RuneSelected[i]->gameObject().setActive(true);
    }
}

void RuneSystem::UnequipRuneSlot(int RuneSlotID) {
    if ((RuneSlotID != 1 && RuneSlotID != 2) || !GameStats::stats) return;
    Slot s = slot(RuneSlotID);
    if (s.image) s.image->sprite = NoRuneSprite;
    s.rune = Rune::Default;
    s.id = 0;
    // -1 means no list button was taken away by this slot, so there is nothing to restore.
    if (s.previous >= 0 && s.previous < kRunes) {
        const size_t i = static_cast<size_t>(s.previous);
        showOf(BuyEquiButtons[i], true);
        if (RuneSelected[i]) {
            RuneSelected[i]->color = eng::Color::white();
            RuneSelected[i]->gameObject().setActive(false);
        }
    }
    // Cleared only after the button and frame were restored through it.
    s.previous = -1;
    show(s.unequip, false);
    setSlotName(s, 0);
    GameStats::stats->SaveStats();
}

}  // namespace game
