// Stand-in for the casting concern until it lands (it replaces this file): every entry point is a
// cast with no power, which fires nothing, spends no mana and still spends a poisoning.

#include "game/player/character.hpp"

namespace game {

void character::linkCastingHud() {}
void character::showManaInUse() {}

void character::LightPower() { poisonOnLightCast(); }
void character::DarkPower() { poisonCostsAHeart(); }
void character::LightPowerHold() { poisonCostsAHeart(); }
void character::DarkPowerHold() { poisonCostsAHeart(); }
void character::LightPowerHoldStop() {}
void character::DarkPowerHoldStop() {}
void character::ResetUsingPower() {}
void character::UsedPower(int, float) {}

}  // namespace game
