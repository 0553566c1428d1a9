/*
 * Sets the button up once from the dark power in the game stats, then follows Cha->top every
 * frame. The two halves are independent: either one runs when the other's link is missing.
 */
#include "game/player/darkpower.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "game/player/character.hpp"
#include "game/player/hold_button.hpp"
#include "game/player/power_button.hpp"
#include "game/state/game_stats.hpp"

namespace game {

void Darkpower::onStart() {
    if (!Cha) eng::log::warn("Darkpower: no character linked, the button never changes with the world");
    const GameStats* stats = GameStats::stats.get();
    if (stats && stats->powerDark)
        setUpPowerButton(gameObject(), button.get(), holdbutton.get(), *stats->powerDark, false);
    else
        eng::log::warn("Darkpower: no dark power, the button keeps its authored look");
}

void Darkpower::update() {
    // Without a character the button keeps its current interactable state and sibling place.
    if (Cha) showPowerButton(gameObject(), button.get(), Cha->top);
}

}  // namespace game
