#pragma once
// The main menu's crystal store, one page to the right of the menu, and the rune forge one page further:
// run items, weapon levels and the starting level for crystals, with their detail windows, and the ten
// runes with the two slots. The store's own numbers (prices, the slide time) are set here.
//
// Paths scripts tap (UI/...):
//   Main Menu/Store                      opens the store (slides it in)
//   Store/Back                           back to the menu
//   Store/Rune Forge                     slides to the rune forge; Rune Forge/Back slides back
//   Store/Power Ups/Item 1 .. Item 5     a run item's details: Power Up Details/Buy, .../Back
//   Store/Upgrades/Weapon 1 .. Weapon 5  a weapon's details: Upgrade Details/Upgrade, .../Back
//   Store/Start Level/Level 1 .. Level 5 the Library (1) is chosen at once; levels 2 to 5 open
//                                        Level 2 Info .. Level 5 Info with Buy and Back
//   Rewrite Level/Buy, Rewrite Level/Back  the question before a bought level is replaced
//   Store/Rune Forge Page/Rune 1 .. Rune 10   buy, or pick to equip; then Rune Slot Chooser/Slot 1 or Slot 2
//   Store/Rune Forge Page/Slots/Slot 1/Unequip, .../Slot 2/Unequip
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
