#pragma once
// The options' two rows for players who need them, below the language row: reduced flashing (hit
// flashes, the rift's ripple and the colour keys toned down) and the left-handed layout (the power
// buttons change sides). Each is a box that shows a tick while it is on; a tap writes the settings
// file at once.
//
// Paths: "UI/Options/Reduced Flashing", "UI/Options/Left Handed" (the boxes; "<box>/Check" the tick),
// and their captions "UI/Options/Reduced Flashing Label", "UI/Options/Left Handed Label".

#include "engine/core/ref.hpp"

namespace game {
class AudioManager;
class LanguageLabels;
}  // namespace game

namespace content {

struct MenuOptions;

void addPlayerOptions(const MenuOptions& options, game::LanguageLabels& labels, eng::Ref<game::AudioManager> audio);

}  // namespace content
