#pragma once
// The skin page, one page to the left of the main menu: the twenty skins in a grid on the left, and on
// the right the chosen skin with its state, the buy button, and the two worlds with the skin each wears.
//
// Paths scripts tap, below "UI/":
//   Main Menu/Skins                      slides the page in
//   Skin Menu/Skins Page/Back            back to the menu
//   Skin Menu/Skins Page/Grid/Skin 0 .. Skin 19       selects a skin
//   Skin Menu/Skins Page/Details/Buy     buys the selected skin for crystals
//   Skin Menu/Skins Page/Details/Top/Select, .../Bottom/Select   wears it above / below the line

#include "engine/core/ref.hpp"

namespace eng {
class Button;
class Object;
class World;
}  // namespace eng

namespace game {
class AudioManager;
class LanguageManager;
class PowerMEnu;
}  // namespace game

namespace content {

// Builds the page into the canvas and gives the crystal store's navigation its holder.
void buildSkinPage(eng::World& world, eng::Object& canvas, eng::Button& open, game::PowerMEnu& navigation,
                   game::LanguageManager& language, eng::Ref<game::AudioManager> audio);

}  // namespace content
