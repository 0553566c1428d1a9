#pragma once
// How the game prints a number on screen and in logs: the shortest form that reads back to the same
// value, so a whole count shows without decimals ("12", "0.5").

#include <string>

namespace game {

std::string numberText(float value);

}  // namespace game
