#pragma once
// The main menu's first-start prompt: over everything, the three languages, each named in its own
// tongue, and a confirm button. Shown until a language has been chosen once.
//
// Paths: "UI/Select Language" (the panel), "UI/Select Language/English", ".../Español", ".../Français",
// "UI/Select Language/Confirm".

#include "engine/core/object.hpp"

#include <array>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {
class AudioManager;
}

namespace content {

struct LanguagePrompt {
    eng::Object* panel = nullptr;
    eng::Text* title = nullptr;
    std::array<eng::Button*, 3> languages{};  // English, Spanish, French: the game's language numbers
    eng::Button* confirm = nullptr;
};
LanguagePrompt buildLanguagePrompt(eng::Object& canvas, eng::Ref<game::AudioManager> audio);

}  // namespace content
