/*
 * Holds the two mana amounts and copies them to the sliders and texts. onStart reads capacities
 * and costs from the game stats and fills both bars; after that the Reduce methods subtract
 * through spend, and update refills, clamps and displays. The amounts kept here are the reference:
 * update overwrites the sliders from them every frame.
 */
#include "game/player/mana_handle.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/number_text.hpp"
#include "game/core/tags.hpp"
#include "game/player/character.hpp"
#include "game/state/game_stats.hpp"
#include "game/state/rune_equipped.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

void showOn(eng::Slider* bar, float capacity, float current) {
    if (!bar) return;
    // The maximum goes first, so the value is set against the new capacity.
    bar->setMaxValue(capacity);
    bar->setValueWithoutNotify(current);
}

}  // namespace

void ManaHandle::onStart() {
    if (eng::Object* player = world().findWithTag(tags::kPlayer)) Cha = player->get<character>();
    if (!Cha) eng::log::warn("ManaHandle: no character tagged \"Player\", the bars never refill");
    if (const GameStats* stats = GameStats::stats.get()) {
        DarkMana = float(stats->totalDarkMana);
        LightMana = float(stats->totalLightMana);
        // Without a power the cost keeps its earlier value, 0 by default.
        if (stats->powerDark) DarkManaUsed = stats->powerDark->mana;
        if (stats->powerLight) LightManaUsed = stats->powerLight->mana;
    }
    CurrentDarkMana = DarkMana;
    CurrentLightMana = LightMana;
    showOn(DarkManaBar.get(), DarkMana, CurrentDarkMana);
    showOn(LightManaBar.get(), LightMana, CurrentLightMana);
    showQuantities();
}

void ManaHandle::spend(float& current, eng::Slider* bar, float amount) {
    // With this rune equipped tap and hold casts alike cost nothing, as all four Reduce methods
    // come through here.
    if (runeEquipped(Rune::SpellRune)) return;
    current -= amount;
    // Moves the bar at once instead of waiting for the next update.
    if (bar) bar->setValueWithoutNotify(bar->value() - amount);
}

void ManaHandle::ReduceDarkMana() { spend(CurrentDarkMana, DarkManaBar.get(), DarkManaUsed); }
void ManaHandle::ReduceLightMana() { spend(CurrentLightMana, LightManaBar.get(), LightManaUsed); }
void ManaHandle::ReduceDarkManaHold() {
    // The cost counts per second here: 10 mana over a frame of 0.02 s takes 0.2.
    spend(CurrentDarkMana, DarkManaBar.get(), DarkManaUsed * time().deltaTime());
}
void ManaHandle::ReduceLightManaHold() {
    spend(CurrentLightMana, LightManaBar.get(), LightManaUsed * time().deltaTime());
}

float ManaHandle::refilled(float current, float capacity, float regen) const {
    // The rune doubles the rate: a regen of 3 becomes 6, or 0.12 in a frame of 0.02 s.
    const float rate = runeEquipped(Rune::ManaRune) ? 2 * regen : regen;
    // What a slider of that capacity shows: a bar driven a little below zero by a hold refills from 0.
    const float shown = std::clamp(current, 0.0f, std::max(capacity, 0.0f));
    return eng::math::moveTowards(shown, capacity, time().deltaTime() * rate);
}

void ManaHandle::update() {
    if (DarkManaBar) DarkManaBar->setValueWithoutNotify(CurrentDarkMana);
    if (LightManaBar) LightManaBar->setValueWithoutNotify(CurrentLightMana);
    const bool mirrored = Cha && Cha->top;
    const bool holding = Cha && Cha->HoldPower;
    if (Cha && DarkMana > CurrentDarkMana && mirrored && !holding)
        CurrentDarkMana = refilled(CurrentDarkMana, DarkMana, DarkManaRegen);
    // Runs even when no refill does: spending 5 from 3 leaves -2, which becomes 0 here, before the
    // texts are written.
    if (CurrentDarkMana < 0) CurrentDarkMana = 0;
    if (Cha && LightMana > CurrentLightMana && !mirrored && !holding)
        CurrentLightMana = refilled(CurrentLightMana, LightMana, LightManaRegen);
    if (CurrentLightMana < 0) CurrentLightMana = 0;
    showQuantities();
}

void ManaHandle::showQuantities() {
    // Rounded down, so 9.9 reads as 9 and a point appears only once it is whole.
    if (DarkManaQuantityDisplay) DarkManaQuantityDisplay->text = numberText(std::floor(CurrentDarkMana));
    if (LightManaQuantityDisplay) LightManaQuantityDisplay->text = numberText(std::floor(CurrentLightMana));
}

}  // namespace game
