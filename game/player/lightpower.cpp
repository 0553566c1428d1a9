/*
 * Applies the light power from the game stats to the button at start, then makes it castable in
 * each frame where Cha->top is false.
 */
#include "game/player/lightpower.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "game/player/character.hpp"
#include "game/player/hold_button.hpp"
#include "game/player/power_button.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void Lightpower::onStart() {
    if (!Cha) eng::log::warn("Lightpower: no character linked, the button never changes with the world");
    const GameStats* stats = GameStats::stats.get();
    // Both pointers are tested before the dereference, so without a light power only a log line
    // results.
    if (stats && stats->powerLight)
        setUpPowerButton(gameObject(), button.get(), holdbutton.get(), *stats->powerLight, true);
    else
        eng::log::warn("Lightpower: no light power, the button keeps its authored look");
}

void Lightpower::update() {
    if (Cha) showPowerButton(gameObject(), button.get(), !Cha->top);
}

}  // namespace game
