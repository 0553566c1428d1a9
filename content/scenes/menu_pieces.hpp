#pragma once
// Small parts the main menu's pages are made of: tappable cards, a price with its crystal, a framed
// window with a title and a close button.

#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"

#include <functional>
#include <string>

namespace game {
class AudioManager;
}

namespace content {

inline const eng::Color kGold = eng::Color::hex("#ffe08a");
inline const eng::Color kParchment = eng::Color::hex("#fff7e8");
inline const eng::Color kNight = eng::Color::hex("#1b1533");

// Every tap of the menu's controls clicks.
void addClick(eng::Button& button, eng::Ref<game::AudioManager> audio);

// A framed box that is itself the button: a store's goods.
eng::Button& makeCard(eng::Object& parent, const std::string& name, const eng::ui::Place& place);

// A dark veil over a card with a padlock on it, passing touches to the card: what is not yet usable.
eng::Object& makeLockOverlay(eng::Object& card, eng::Vec2 padlockAt, float padlockSize);

// A crystal and a number beside it, centred in `place`; the number's label ("<name>/Amount").
eng::Text& makeCrystalPrice(eng::Object& parent, const std::string& name, const eng::ui::Place& place, int fontSize);

struct MenuWindow {
    eng::Object* root = nullptr;   // the shade over the menu; starts hidden
    eng::Object* frame = nullptr;  // the framed box
    eng::Text* title = nullptr;
    eng::Button* close = nullptr;  // "Back", at the foot of the box
};
// A window over the menu ("UI/<name>"), `size` big, with a title at its top and a back button at its foot
// that hides it.
MenuWindow makeMenuWindow(eng::Object& canvas, const std::string& name, eng::Vec2 size, eng::Ref<game::AudioManager> audio);

}  // namespace content
