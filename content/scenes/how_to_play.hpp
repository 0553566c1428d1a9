#pragma once
// The main menu's how-to-play window ("UI/How To Play"): two pictures, one of moving and one of the
// powers, each drawn once per language, chosen with its two buttons ("Frame/Movement", "Frame/Powers").

namespace eng {
class Button;
class Object;
}  // namespace eng

namespace game {
class AudioManager;
class LanguageManager;
}  // namespace game

#include "engine/core/ref.hpp"

namespace content {

// `open` is the menu's button that shows the window.
void buildHowToPlay(eng::Object& canvas, eng::Button& open, game::LanguageManager& language,
                    eng::Ref<game::AudioManager> audio);

}  // namespace content
