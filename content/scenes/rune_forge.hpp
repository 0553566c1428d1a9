#pragma once
// The rune forge, the crystal store's second page (one page to the right of the store, "UI/Store/Rune
// Forge Page"): the two slots on the left, the ten runes on the right, and the slot chooser over it all.
// Rune prices are set here.

#include "engine/core/ref.hpp"

namespace eng {
class Object;
}

namespace game {
class AudioManager;
class LanguageManager;
class PowerMEnu;
class RuneSystem;
}  // namespace game

namespace content {

game::RuneSystem& buildRuneForge(eng::Object& store, eng::Object& canvas, game::PowerMEnu& menu,
                                 game::LanguageManager& language, eng::Ref<game::AudioManager> audio);

}  // namespace content
