#pragma once
// Records used across the save tests: one whose every field differs from a new record's, and a plain one.

#include "game/state/save_record.hpp"

namespace statetest {

// Every field set to a value no default has, including extreme floats and a negative date.
game::SaveRecord fullRecord();
// A first run early in its first stage: short numbers, few flags.
game::SaveRecord quietRecord();

}  // namespace statetest
