#pragma once
// The main menu's crystal store, one page to the right of the menu, and the rune forge one page further:
// run items, weapon levels and the starting level for crystals, with their detail windows, and the ten
// runes with the two slots. The store's own numbers (prices, the slide time) are set here.
//
// Paths scripts tap, below "UI/" (windows open over the menu, their controls in "<window>/Frame/"):
//   Main Menu/Store                               slides the store in
//   Crystal Store/Back                            back to the menu
//   Crystal Store/Rune Forge                      slides to the rune forge; its Rune Forge Page/Back slides back
//   Crystal Store/Power Ups/Item 1 .. Item 5      a run item's window, Power Up Details: Buy, Back
//   Crystal Store/Upgrades/Weapon 1 .. Weapon 5   a weapon's window, Upgrade Details: Upgrade, Back
//   Crystal Store/Start Level/Level 1 .. Level 5  the Library (1) is chosen at once; levels 2 to 5 open
//                                                 Level 2 Info .. Level 5 Info: Buy, Back
//   Rewrite Level: Buy, Back                      the question before a bought level is replaced
//   Crystal Store/Rune Forge Page/Rune 1 .. Rune 10/Button   buys, or opens Rune Slot Chooser: Slot 1, Slot 2, Back
//   Crystal Store/Rune Forge Page/Slots/Slot 1/Unequip, .../Slot 2/Unequip
// Weapons are numbered 1 carrot missile, 2 ear shield, 3 kick reflect, 4 radish missile, 5 magic laser;
// run items 1 coin x2 ticket, 2 portal boost, 3 phoenix feather, 4 extra hearts, 5 mana jar.

#include "engine/core/ref.hpp"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace game {
class AudioManager;
class LanguageManager;
class PowerMEnu;
}  // namespace game

namespace content {

struct CrystalStorePages {
    eng::Object* background = nullptr;  // BGSpriteGoup: the menu's decoration at 0, the store's header at +1920
    eng::Object* mainMenu = nullptr;    // the menu's buttons
};

// Builds the store into the canvas; returns its PowerMEnu, which slides the given pages.
game::PowerMEnu& buildCrystalStore(eng::World& world, eng::Object& canvas, const CrystalStorePages& pages,
                                   game::LanguageManager& language, eng::Ref<game::AudioManager> audio);

}  // namespace content
