#pragma once
// The main menu's options: a round button in the menu's corner opens a panel over the menu, with its
// title and a back button; each setting builds its own row into the panel's body, between the title
// and the back button (a setting that needs more room grows the frame, "UI/Options/Frame").
//
// Paths: "UI/Main Menu/Options" (the button), "UI/Options" (the panel), "UI/Options/Back",
// "UI/Options/Language Dropdown".

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

#include <string>

namespace eng {
class Button;
class Dropdown;
class Text;
}  // namespace eng

namespace game {
class AudioManager;
}

namespace content {

// The height from one row of the options panel to the next.
inline constexpr float kOptionsRowGap = 100;

// A page over the whole menu: a shade that takes every touch, with a framed box of `frameSize` in its
// middle ("<name>/Frame"). Starts shown.
eng::Object& buildMenuModal(eng::Object& canvas, const std::string& name, eng::Vec2 frameSize, float shade);

struct MenuOptions {
    eng::Button* openButton = nullptr;
    eng::Object* panel = nullptr;  // starts hidden
    eng::Text* title = nullptr;
    eng::Text* backCaption = nullptr;
};
MenuOptions buildMenuOptions(eng::Object& canvas, eng::Object& menuButtons, eng::Ref<game::AudioManager> audio);

// The language row of the options: its caption and the drop-down of the three languages, each named in
// its own language.
struct LanguageChoice {
    eng::Text* caption = nullptr;
    eng::Dropdown* dropdown = nullptr;
};
LanguageChoice buildLanguageChoice(eng::Object& panel);

}  // namespace content
