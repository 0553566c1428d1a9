#pragma once
// Every power record of the game, authored in power_catalogue.cpp.

#include <span>

#include "game/core/power.hpp"

namespace content {

// All records, in id order. They live for the whole process.
std::span<const game::Power> powerCatalogue();
// The record with that id, or nullptr.
const game::Power* findPower(int id);

}  // namespace content
