#pragma once
// The main menu's how-to-play window ("UI/How To Play"): two pictures, one of moving and one of the
// powers, each drawn once per language, chosen with its two buttons ("Frame/Movement", "Frame/Powers"),
// and under them two lines saying which keys and controller buttons play ("Frame/Keys", "Frame/Controller").

namespace eng {
class Button;
class Object;
}  // namespace eng

namespace game {
class AudioManager;
class LanguageLabels;
class LanguageManager;
}  // namespace game

#include "engine/core/ref.hpp"

namespace content {

// `open` is the menu's button that shows the window.
void buildHowToPlay(eng::Object& canvas, eng::Button& open, game::LanguageManager& language,
                    eng::Ref<game::AudioManager> audio);
// The keys' and the controller's lines, in the saved language.
void addControlsLines(eng::Object& canvas, game::LanguageLabels& labels);

}  // namespace content
