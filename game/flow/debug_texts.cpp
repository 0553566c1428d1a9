/*
 * Copies the run's two powers and the two mana costs into HUD labels every frame. The powers come
 * from the shared run statistics and the costs from the mana component found at start; when either
 * source is absent, its labels keep their last text.
 */
#include "game/flow/debug_texts.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/player/mana_handle.hpp"
#include "game/core/power.hpp"
#include "game/state/game_stats.hpp"

#include <string_view>

namespace game {

namespace {

// Rewritten in place every frame, so the label keeps its buffer.
void showPower(eng::Text* label, std::string_view prefix, const Power* power) {
    // A run without this power leaves the label untouched rather than blank.
    if (!label || !power) return;
    label->text.assign(prefix);
    // Id 3 named Fire after its prefix reads "PowerDark ID: 3(Fire)".
    label->text += std::to_string(power->id);
    label->text += '(';
    label->text += power->name;
    label->text += ')';
}

void showCost(eng::Text* label, std::string_view prefix, float cost) {
    if (!label) return;
    label->text.assign(prefix);
    label->text += numberText(cost);
}

}  // namespace

void DebugTexts::onStart() {
    if (!mana) mana = world().findComponent<ManaHandle>();
}

void DebugTexts::update() {
    if (const GameStats* stats = GameStats::stats.get()) {
        showPower(PowerDarkText.get(), "PowerDark ID: ", stats->powerDark);
        showPower(PowerLightText.get(), "PowerLight ID: ", stats->powerLight);
    }
    if (!mana) return;
    showCost(LightManaCostText.get(), "lightmanaCost: ", mana->LightManaUsed);
    showCost(DarkManaCostText.get(), "DarkManaCost: ", mana->DarkManaUsed);
}

}  // namespace game
