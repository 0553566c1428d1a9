#pragma once
// What the two HUD power buttons share: the icon and the tap-or-hold choice at start-up, and each
// frame the world test that puts the castable button in front.

#include "engine/core/ref.hpp"

namespace eng {
class Button;
class Image;
class Object;
}  // namespace eng

namespace game {

class HoldButton;
struct Power;

// The power's icon on the button's picture ("Icon" below the button, else its own image); then ids 1 to
// 50 use the tap button and 51 to 54 the hold control; any other id leaves both as authored.
void setUpPowerButton(eng::Object& self, eng::Button* button, HoldButton* hold, const Power& power, bool light);

// Castable: interactable and drawn in front (sibling 1); otherwise greyed and behind (sibling 0).
void showPowerButton(eng::Object& self, eng::Button* button, bool castable);

}  // namespace game
